#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

FrameSchedule::FrameSchedule(double framesPerSecond) : _period(1.0 / std::max(framesPerSecond, 1.0)) {}

double FrameSchedule::Begin(double now) {
    const double elapsed = _started ? now - _last : 0.0;
    // Late by more than a frame: start the schedule again from now rather than rush.
    _due = (!_started || now - _due > _period) ? now + _period : _due + _period;
    _last = now;
    _started = true;
    return elapsed;
}

double FrameSchedule::SleepTime(double now) const {
    return _started ? std::max(0.0, _due - now) : 0.0;
}

FramePacer::FramePacer(double framesPerSecond) : _schedule(framesPerSecond) {}

double FramePacer::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::WaitForNextFrame() {
    // Whole milliseconds, rounded down: the frame may begin a fraction early, never late, and the
    // schedule keeps the average rate exact.
    const double sleep = _schedule.SleepTime(Now());
    if (sleep >= 0.001) SDL_Delay(static_cast<Uint32>(std::floor(sleep * 1000.0)));
    return _schedule.Begin(Now());
}

}  // namespace engine
