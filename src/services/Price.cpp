/*
 * Converts prices between decimal text, floats and whole millionths. Parse refuses text it cannot
 * read exactly, while FromFloat rounds and turns unusable amounts into zero.
 */
#include "services/Price.h"

#include <cmath>
#include <limits>

namespace {

constexpr int DECIMALS = 6;
constexpr std::int64_t MAX_UNITS = std::numeric_limits<std::int64_t>::max() / Price::MICROS_PER_UNIT;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Price> Price::Parse(std::string_view decimal) {
    const std::size_t point = decimal.find('.');
    // Without a point, the position is npos and the whole text is taken.
    const std::string_view whole = decimal.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : decimal.substr(point + 1);
    if (whole.empty() || fraction.size() > DECIMALS) return std::nullopt;
    // Refuses "5."; the check above has already refused ".5".
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::int64_t units = 0;
    for (char c : whole) {
        if (!IsDigit(c) || units > MAX_UNITS / 10) return std::nullopt;
        units = units * 10 + (c - '0');
    }
    if (units > MAX_UNITS) return std::nullopt;
    std::int64_t micros = 0;
    // Short fractions are filled with zeros to six digits: "4.99" reads 990000 here and gives
    // 4990000 in all.
    for (int i = 0; i < DECIMALS; ++i) {
        const char c = i < static_cast<int>(fraction.size()) ? fraction[i] : '0';
        if (!IsDigit(c)) return std::nullopt;
        micros = micros * 10 + (c - '0');
    }
    return Price{units * MICROS_PER_UNIT + micros};
}

Price Price::FromFloat(float amount) {
    if (!(amount > 0.0f)) return {};  // also a NaN
    // A float is good to about seven digits, so rounding to millionths gives back the price
    // that was written (0.99f is 0.99000000953...).
    const double rounded = std::round(static_cast<double>(amount) * MICROS_PER_UNIT);
    // Checked before the cast, since casting a double outside the integer's range is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return {};
    return Price{static_cast<std::int64_t>(rounded)};
}

std::string Price::ToDecimal() const {
    std::string digits = std::to_string(micros % MICROS_PER_UNIT);
    // Restores the zeros that to_string drops: 5000 micros become "005000", then "005" after
    // trimming, and print as "0.005". Trimming stops at two digits, so 5000000 prints as "5.00".
    digits.insert(0, DECIMALS - digits.size(), '0');
    while (digits.size() > 2 && digits.back() == '0') digits.pop_back();
    return std::to_string(micros / MICROS_PER_UNIT) + "." + digits;
}
