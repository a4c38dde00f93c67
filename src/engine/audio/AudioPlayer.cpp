/*
 * Drives one voice through Audio, which supplies the clip and the volume and lists the player only
 * while it holds a voice. Started without a voice means playing silently, a state isPlaying
 * settles by loop.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioPlayer::Play() {
    // Ends the old voice first, so a second Play restarts the clip instead of layering it.
    Stop();
    Audio& audio = Audio::Of(world());
    const bool muted = music ? audio.musicMuted() : audio.soundMuted();
    // A muted one-shot is skipped; a muted loop plays unheard, so unmuting brings it back in time.
    if (muted && !loop) return;
    // Set before the lookup, so a loop without a clip or voice still counts as playing.
    _started = true;
    const ClipId id = audio.Clip(clip);
    if (id == 0) return;
    _voice = audio.output()->Play(id, audio.Loudness(*this), pitch, loop);
    if (_voice != 0) audio.Add(*this);
}

void AudioPlayer::Stop() {
    Audio& audio = Audio::Of(world());
    if (_voice != 0) {
        if (SoundOutput* output = audio.output()) output->Stop(_voice);
        audio.Remove(*this);
    }
    _voice = 0;
    _started = false;
}

bool AudioPlayer::isPlaying() const {
    if (!_started) return false;
    if (_voice == 0) return loop;  // silent: a loop goes on unheard, a one-shot is over
    const SoundOutput* output = Audio::Of(world()).output();
    return output != nullptr && output->IsPlaying(_voice);
}

void AudioPlayer::alpha(float value) {
    _fade = value;
    ApplyVolume();
}

void AudioPlayer::ApplyVolume() {
    if (_voice == 0) return;
    Audio& audio = Audio::Of(world());
    if (SoundOutput* output = audio.output()) output->Volume(_voice, audio.Loudness(*this));
}

void AudioPlayer::FadeOut(float seconds) {
    // The fade stays at 0 after the stop, and Play does not reset it: alpha must be raised before
    // the player is heard again.
    Tweens::Of(world()).Fade(gameObject(), *this, 0.0f,
                             {.duration = seconds, .time = TimeMode::Real, .onComplete = [this] { Stop(); }});
}

void AudioPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void AudioPlayer::OnDisable() {
    Stop();
}

void AudioPlayer::OnDestroy() {
    Stop();
}

}  // namespace engine
