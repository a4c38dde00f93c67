#pragma once
/// The device's local wall clock, in the profile's unit: 100-nanosecond ticks since
/// 00:00 on 1 January of year 1 of the proleptic Gregorian calendar, local time.
/// The clock is handed in, so the playtest driver can set it and let it run with the frames.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::int64_t;

constexpr Ticks TICKS_PER_SECOND = 10'000'000;
constexpr Ticks TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
constexpr Ticks TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr Ticks TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// Ticks of a civil date and time; no range check beyond what the arithmetic needs.
Ticks TicksFromCivil(const CivilTime& time);
CivilTime CivilFromTicks(Ticks ticks);
/// The ticks at 00:00 of the day that holds the given moment.
Ticks StartOfDay(Ticks ticks);
/// Parses "YYYY-MM-DDTHH:MM:SS"; none for anything else or an impossible date.
std::optional<Ticks> ParseIsoTicks(std::string_view text);
/// Formats as "YYYY-MM-DDTHH:MM:SS".
std::string FormatIsoTicks(Ticks ticks);

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual Ticks Now() const = 0;
};

/// The operating system's local time.
class SystemClock final : public LocalClock {
public:
    Ticks Now() const override;
};

/// A clock that moves only when told: set it, then advance it with each simulated frame.
class ManualClock final : public LocalClock {
public:
    explicit ManualClock(Ticks start) : _now(start) {}
    Ticks Now() const override { return _now; }
    void Set(Ticks now) { _now = now; }
    void AdvanceSeconds(double seconds);

private:
    Ticks _now;
    double _fraction = 0.0;  // ticks not yet whole, so that 60 short frames add up exactly
};

}  // namespace engine
