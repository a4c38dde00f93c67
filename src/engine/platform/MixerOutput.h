#pragma once
/// The audio layer's sound output on SDL2_mixer: clips as mixer chunks, voices as mixer
/// channels. Pitch is played by resampling a clip once for each pitch asked for (to the nearest
/// PITCH_STEP), so a sound played at many pitches costs memory, not mixing time.

#include "engine/audio/SoundOutput.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SoundDevice;

class MixerOutput final : public SoundOutput {
public:
    static constexpr int VOICES = 32;           // sounds at once
    static constexpr float PITCH_STEP = 0.01f;  // pitches closer than this share a resampled clip

    /// Null when the device is closed: the game then runs silent, with no output.
    static std::unique_ptr<MixerOutput> Open(const SoundDevice& device);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    ClipId Load(const std::filesystem::path& file) override;
    VoiceId Play(ClipId clip, float volume, float pitch, bool loop) override;
    void Volume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    MixerOutput();
    /// The clip at a pitch: itself at 1, else a resampled copy made on first use; null when the
    /// device's sample format can't be resampled here.
    Mix_Chunk* AtPitch(ClipId clip, float pitch);
    int ChannelOf(VoiceId voice) const;

    struct Resampled {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };

    std::vector<Mix_Chunk*> _clips;                        // clip id - 1
    std::map<std::pair<ClipId, int>, Resampled> _pitched;  // by clip and pitch in steps
    std::vector<VoiceId> _voices;                          // by channel: the voice on it
    VoiceId _nextVoice = 1;
    int _frequency = 0;
    int _channels = 0;
    unsigned short _format = 0;
};

}  // namespace engine
