#pragma once
/// Frame time and the time scale, as the engine hands them to everything that runs in a frame.

namespace engine {

constexpr float MAX_FRAME_STEP = 1.0f / 20.0f;  // seconds; a longer real frame is simulated as this

/// The time of the current frame. Game time is real time times the time scale; both are capped
/// per frame at MAX_FRAME_STEP so that a stall never turns into a jump through walls.
class FrameTime final {
public:
    /// Starts a new frame that lasted realSeconds of wall time.
    void Advance(float realSeconds);

    float delta() const { return _delta; }             // game seconds of this frame (scaled)
    float unscaledDelta() const { return _unscaled; }  // real seconds of this frame (capped)
    float time() const { return _time; }               // game seconds since start
    float realTime() const { return _realTime; }       // real seconds since start
    long long frameCount() const { return _frames; }

    float timeScale() const { return _scale; }
    /// Negative scales are taken as 0; a NaN keeps the old scale.
    void timeScale(float scale);

private:
    float _delta = 0.0f;
    float _unscaled = 0.0f;
    float _time = 0.0f;
    float _realTime = 0.0f;
    float _scale = 1.0f;
    long long _frames = 0;
};

}  // namespace engine
