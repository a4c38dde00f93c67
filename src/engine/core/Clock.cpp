/*
 * Converts between ticks and civil dates by way of a day count from 0001-01-01; parsing,
 * formatting and the system clock build on that. DaysFromCivil and CivilFromDays are inverses that
 * use years starting in March, so the leap day falls at the end of a year. Moments before year 1
 * are negative ticks, rounded down to their day.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (month 1-12).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Days since 1970-01-01 by the well-known era arithmetic, then shifted to year 1.
    y -= m <= 2;
    // An era is 400 years. Subtracting 399 makes the division round down for negative years: -1
    // gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Counts days from 1 March, with March as month 0. For 1 May the month is 2, and (153 * 2 + 2)
    // / 5 gives 61: 31 days of March plus 30 of April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t sinceEpoch = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    constexpr std::int64_t EPOCH_FROM_YEAR_ONE = 719162;  // days from 0001-01-01 to 1970-01-01
    return sinceEpoch + EPOCH_FROM_YEAR_ONE;
}

CivilTime CivilFromDays(std::int64_t daysFromYearOne) {
    // Moves the origin to 0000-03-01, so day 0 becomes 306.
    std::int64_t z = daysFromYearOne - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. Day 1460 is the 29 February ending the fourth year:
    // 1459 / 365 gives 3, where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    CivilTime time;
    time.year = static_cast<int>(y);
    time.month = static_cast<int>(m);
    time.day = static_cast<int>(d);
    return time;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

}  // namespace

Ticks TicksFromCivil(const CivilTime& t) {
    const std::int64_t days =
        DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    return days * TICKS_PER_DAY + t.hour * TICKS_PER_HOUR + t.minute * TICKS_PER_MINUTE +
           t.second * TICKS_PER_SECOND;
}

CivilTime CivilFromTicks(Ticks ticks) {
    std::int64_t days = ticks / TICKS_PER_DAY;
    Ticks rest = ticks % TICKS_PER_DAY;
    // Division rounds toward zero, so tick -1 gives day 0 and rest -1; this turns it into the last
    // tick of day -1.
    if (rest < 0) {
        rest += TICKS_PER_DAY;
        --days;
    }
    CivilTime time = CivilFromDays(days);
    time.hour = static_cast<int>(rest / TICKS_PER_HOUR);
    time.minute = static_cast<int>(rest % TICKS_PER_HOUR / TICKS_PER_MINUTE);
    time.second = static_cast<int>(rest % TICKS_PER_MINUTE / TICKS_PER_SECOND);
    return time;
}

Ticks StartOfDay(Ticks ticks) {
    Ticks rest = ticks % TICKS_PER_DAY;
    if (rest < 0) rest += TICKS_PER_DAY;
    return ticks - rest;
}

std::optional<Ticks> ParseIsoTicks(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t length) -> int {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    CivilTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // A non-digit came back as -1, which these ranges refuse. The day limit is tested last because
    // DaysInMonth indexes its table with the month, which must be 1 to 12 by then.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59 || t.day > DaysInMonth(t.year, t.month)) {
        return std::nullopt;
    }
    return TicksFromCivil(t);
}

std::string FormatIsoTicks(Ticks ticks) {
    const CivilTime t = CivilFromTicks(ticks);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

Ticks SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0.
    const CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    const long long nanosWithinSecond =
        duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    return TicksFromCivil(civil) + nanosWithinSecond / 100;
}

void ManualClock::AdvanceSeconds(double seconds) {
    // The negated comparison refuses NaN as well as zero and negative steps.
    if (!(seconds > 0.0)) return;
    _fraction += seconds * static_cast<double>(TICKS_PER_SECOND);
    // At 60 frames a second a step is about 166666.67 ticks: the first moves the clock by 166666
    // and carries 0.67, the second moves it by 166667.
    const double whole = std::floor(_fraction);
    _now += static_cast<Ticks>(whole);
    _fraction -= whole;
}

}  // namespace engine
