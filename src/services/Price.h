#pragma once
/// An exact amount of money, as stores quote prices: whole millionths of the currency's unit, so
/// that 0.99 stays 0.99 all the way to the revenue report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Price {
    static constexpr std::int64_t MICROS_PER_UNIT = 1'000'000;

    std::int64_t micros = 0;

    /// Reads "4.99", "5" or "0.005"; none for anything else (signs, exponents, more than six
    /// decimals, or an amount too large).
    static std::optional<Price> Parse(std::string_view decimal);
    /// The nearest amount to a price given as a float (the library's listed prices).
    static Price FromFloat(float amount);

    /// The amount as the services that take a double want it.
    double AsDouble() const { return static_cast<double>(micros) / MICROS_PER_UNIT; }
    /// "4.99", "5.00", "0.005": at least two decimals, no trailing zeros past them.
    std::string ToDecimal() const;

    bool operator==(const Price&) const = default;
};
