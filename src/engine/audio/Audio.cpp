/*
 * Resolves sound names to clips of the current output and keeps the list of players that hold a
 * voice. A player joins the list when its Play gets a voice and leaves it on Stop, so a mute
 * change reaches the listed voices through Refresh. A failed lookup is cached as 0, so the same
 * name is searched and warned about once until the output changes.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Loads.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* EXTENSIONS[] = {".wav", ".ogg"};

}  // namespace

void Audio::output(SoundOutput* output) {
    if (output == _output) return;
    // Stop erases the player from _players, so the loop walks a copy. It runs before _output
    // changes because voice ids belong to the old output, as do the cached clip ids.
    const std::vector<AudioPlayer*> players = _players;
    for (AudioPlayer* player : players) player->Stop();
    _output = output;
    _clips.clear();
}

ClipId Audio::Clip(std::string_view name) {
    if (_output == nullptr || name.empty()) return 0;
    auto found = _clips.find(std::string(name));
    if (found != _clips.end()) return found->second;
    ClipId clip = 0;
    if (const Resources* resources = _world.resources()) {
        for (const char* extension : EXTENSIONS) {
            if (auto file = resources->Locate(std::string(FOLDER) + std::string(name) + extension)) {
                clip = _output->Load(*file);
                ++Loads::Counted().sounds;
                break;
            }
        }
    }
    if (clip == 0) Log::Warning("there is no sound {}", name);
    _clips.emplace(std::string(name), clip);
    return clip;
}

void Audio::soundMuted(bool muted) {
    _soundMuted = muted;
    Refresh();
}

void Audio::musicMuted(bool muted) {
    _musicMuted = muted;
    Refresh();
}

VoiceId Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
    if (_soundMuted) return 0;
    const ClipId id = Clip(clip);
    // Clip gives 0 without an output, so _output is not null where Play is called.
    return id == 0 ? 0 : _output->Play(id, volume, pitch, false);
}

float Audio::Loudness(const AudioPlayer& player) const {
    const bool muted = player.music ? _musicMuted : _soundMuted;
    return muted ? 0.0f : std::clamp(player.volume * player.alpha(), 0.0f, 1.0f);
}

void Audio::Add(AudioPlayer& player) {
    if (std::find(_players.begin(), _players.end(), &player) == _players.end()) _players.push_back(&player);
}

void Audio::Remove(AudioPlayer& player) {
    std::erase(_players, &player);
}

void Audio::Refresh() {
    for (AudioPlayer* player : _players) player->ApplyVolume();
}

}  // namespace engine
