#pragma once
/// Plays a named clip from its scene object: a one-shot at a volume and pitch, or looping music.
/// It starts when enabled if playOnEnable, and stops when disabled, so a pooled sound object
/// plays each time it is handed out. Its alpha is a fade over the volume, so the motion layer's
/// Fade tweens fade music in and out.

#include "engine/audio/SoundOutput.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace engine {

class AudioPlayer final : public Behaviour, public Fadable {
public:
    AudioPlayer() = default;
    explicit AudioPlayer(std::string clip, float volume = 1.0f, bool loop = false)
        : clip(std::move(clip)), volume(volume), loop(loop) {}

    std::string clip;  // a name under the sound folder, without extension
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool music = false;  // muted with music rather than sounds
    bool playOnEnable = true;

    void Play();
    void Stop();
    /// Started and not yet ended or stopped; see Audio for how a silent machine answers.
    bool isPlaying() const;

    float alpha() const override { return _fade; }
    void alpha(float value) override;
    /// Fades to silence over real seconds, then stops.
    void FadeOut(float seconds);

    /// The output's voice, 0 when none; for the audio module.
    VoiceId voice() const { return _voice; }
    void ApplyVolume();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId _voice = 0;
    bool _started = false;  // Play ran and neither Stop nor the clip's end came since
    float _fade = 1.0f;
};

}  // namespace engine
