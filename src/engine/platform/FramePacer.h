#pragma once
/// Keeps frames at a steady rate by sleeping until the next one is due, never spinning. A frame
/// that comes too late does not make the next ones hurry to catch up: the schedule starts again.

namespace engine {

/// The arithmetic of the schedule, in seconds of a monotonic clock, apart from any clock.
class FrameSchedule final {
public:
    explicit FrameSchedule(double framesPerSecond);

    /// A frame begins now; returns the seconds since the previous one began (0 for the first).
    double Begin(double now);
    /// How long to sleep from now until the next frame is due (0 when it is due already).
    double SleepTime(double now) const;
    double period() const { return _period; }

private:
    double _period;
    double _due = 0.0;
    double _last = 0.0;
    bool _started = false;
};

class FramePacer final {
public:
    static constexpr double FRAMES_PER_SECOND = 60.0;

    explicit FramePacer(double framesPerSecond = FRAMES_PER_SECOND);

    /// Sleeps until the next frame is due, then begins it; returns the seconds since the last.
    double WaitForNextFrame();
    /// Seconds of the monotonic clock.
    static double Now();

private:
    FrameSchedule _schedule;
};

}  // namespace engine
