/*
 * Plays sounds through SDL2_mixer, translating clip and voice ids into mixer chunks and channels.
 * Play picks the chunk through AtPitch, starts it on a free channel and records a fresh voice id
 * in that channel's slot; Volume, Stop and IsPlaying find the channel again by searching the slots
 * for the id. An id whose channel has since been given to another sound is no longer found, so a
 * caller may keep it without touching the newer sound. The sound device has to be open first and
 * stay open for the life of the output.
 */
#include "engine/platform/MixerOutput.h"

#include "engine/core/Log.h"
#include "engine/platform/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr float MIN_PITCH = 0.25f;
constexpr float MAX_PITCH = 4.0f;

// Scales 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(const SoundDevice& device) {
    if (!device.isOpen()) return nullptr;
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::MixerOutput() {
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(VOICES);
    _voices.assign(VOICES, 0);
    // Asks what the device really uses, since AtPitch must read the samples by their true format
    // and channel count.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
}

MixerOutput::~MixerOutput() {
    // Playback stops before any chunk is freed, since the mixer reads the samples while a channel
    // plays.
    Mix_HaltChannel(-1);
    for (auto& [key, resampled] : _pitched) Mix_FreeChunk(resampled.chunk);  // the samples are ours
    for (Mix_Chunk* chunk : _clips) Mix_FreeChunk(chunk);
}

ClipId MixerOutput::Load(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Log::Warning("the sound {} cannot be read: {}", file.filename().string(), Mix_GetError());
        return 0;
    }
    _clips.push_back(chunk);
    // The size after the push is the index plus one, so the first clip is 1 and 0 stays free to
    // mean failure.
    return static_cast<ClipId>(_clips.size());
}

Mix_Chunk* MixerOutput::AtPitch(ClipId clip, float pitch) {
    Mix_Chunk* original = _clips[static_cast<std::size_t>(clip - 1)];
    // Rounding to whole steps gives an exact map key: 1.5 becomes 150, while 1.004 becomes 100 and
    // plays the original.
    const int steps = static_cast<int>(std::lround(std::clamp(pitch, MIN_PITCH, MAX_PITCH) / PITCH_STEP));
    if (steps == static_cast<int>(std::lround(1.0f / PITCH_STEP))) return original;
    if (_format != AUDIO_S16SYS || _channels <= 0) return original;  // only the device's usual format
    auto found = _pitched.find({clip, steps});
    if (found != _pitched.end()) return found->second.chunk;

    const float rate = static_cast<float>(steps) * PITCH_STEP;
    const std::size_t channels = static_cast<std::size_t>(_channels);
    const std::size_t frames = original->alen / (sizeof(std::int16_t) * channels);
    // A higher rate reads the source faster and yields fewer frames: 3000 frames at rate 1.5
    // become 2000.
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<float>(frames) / rate);
    std::vector<std::int16_t> in(frames * channels);
    std::memcpy(in.data(), original->abuf, in.size() * sizeof(std::int16_t));
    Resampled resampled;
    resampled.samples.resize(outFrames * channels * sizeof(std::int16_t));
    std::vector<std::int16_t> out(outFrames * channels);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const float at = static_cast<float>(f) * rate;
        // Output frame 1 at rate 1.5 reads position 1.5, halfway between source frames 1 and 2.
        // Both indexes are held to the last frame, so the end repeats it instead of reading past
        // the buffer.
        const std::size_t i = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t next = std::min(i + 1, frames - 1);
        const float t = at - static_cast<float>(i);
        for (std::size_t c = 0; c < channels; ++c) {
            const float a = in[i * channels + c], b = in[next * channels + c];
            out[f * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    std::memcpy(resampled.samples.data(), out.data(), resampled.samples.size());
    resampled.chunk =
        Mix_QuickLoad_RAW(resampled.samples.data(), static_cast<Uint32>(resampled.samples.size()));
    if (resampled.chunk == nullptr) return original;
    // The chunk points into samples. Moving the vector keeps its buffer, and map nodes stay put,
    // so that pointer holds for as long as the entry does.
    return _pitched.emplace(std::pair{clip, steps}, std::move(resampled)).first->second.chunk;
}

VoiceId MixerOutput::Play(ClipId clip, float volume, float pitch, bool loop) {
    if (clip <= 0 || static_cast<std::size_t>(clip) > _clips.size()) return 0;
    Mix_Chunk* chunk = AtPitch(clip, pitch);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= VOICES) return 0;  // every voice is busy
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = _nextVoice++;
    _voices[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerOutput::ChannelOf(VoiceId voice) const {
    // Idle slots hold 0, so searching for 0 would find one of them.
    if (voice == 0) return -1;
    auto found = std::find(_voices.begin(), _voices.end(), voice);
    return found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

void MixerOutput::Volume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    _voices[static_cast<std::size_t>(channel)] = 0;
}

bool MixerOutput::IsPlaying(VoiceId voice) const {
    // A sound that ends by itself leaves its id in the slot, so the mixer has to be asked as well.
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
