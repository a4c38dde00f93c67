#pragma once
/// The sound device as the audio layer drives it: clips loaded from files, voices playing them.
/// The platform implements it on its mixer; tests hand in their own. Ids are never 0, so 0 says
/// "none". Volumes run from 0 to 1; pitch 1 plays a clip as recorded, 2 an octave up and twice as
/// fast.

#include <filesystem>

namespace engine {

using ClipId = int;
using VoiceId = int;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// A WAV or OGG file; 0, with the reason logged, when it cannot be read.
    virtual ClipId Load(const std::filesystem::path& file) = 0;
    /// 0 when no voice is free or the clip is unknown.
    virtual VoiceId Play(ClipId clip, float volume, float pitch, bool loop) = 0;
    virtual void Volume(VoiceId voice, float volume) = 0;
    /// Stopping a voice that has ended is harmless.
    virtual void Stop(VoiceId voice) = 0;
    /// False once the voice has played to its end or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
