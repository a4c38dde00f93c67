/*
 * Turns each frame's wall time into capped real time and scaled game time; a new scale first shows
 * at the next Advance.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void FrameTime::Advance(float realSeconds) {
    if (!(realSeconds > 0.0f)) realSeconds = 0.0f;  // also catches NaN
    _unscaled = realSeconds < MAX_FRAME_STEP ? realSeconds : MAX_FRAME_STEP;
    // Scaling follows the cap, so at scale 2 a long frame gives 0.1 game seconds.
    _delta = _unscaled * _scale;
    _time += _delta;
    _realTime += _unscaled;
    ++_frames;
}

void FrameTime::timeScale(float scale) {
    if (std::isnan(scale)) return;
    _scale = scale < 0.0f ? 0.0f : scale;
}

}  // namespace engine
