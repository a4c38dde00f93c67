#pragma once
/// The sound of one world: named clips from the resource folder ("Sounds/<name>.wav" or
/// ".ogg"), the players that play them, and muting of sounds and music apart. A world module.
///
/// Without an output (no sound device) everything runs silent and without error: a one-shot
/// player ends at once, a looping one plays on unheard until stopped.

#include "engine/audio/SoundOutput.h"
#include "engine/scene/World.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioPlayer;

class Audio final : public WorldModule {
public:
    static constexpr const char* FOLDER = "Sounds/";

    explicit Audio(World& world) : _world(world) {}
    static Audio& Of(World& world) { return world.Module<Audio>(); }

    /// Borrowed; must outlive the world's players, or be set back to null first.
    void output(SoundOutput* output);
    SoundOutput* output() const { return _output; }

    /// The clip of that name, loaded on first use; 0 when there is no such sound or no output.
    ClipId Clip(std::string_view name);

    /// Muted sounds are not started; muted music plays on at no volume, so it comes back in time.
    bool soundMuted() const { return _soundMuted; }
    void soundMuted(bool muted);
    bool musicMuted() const { return _musicMuted; }
    void musicMuted(bool muted);

    /// Plays a clip once without a player; 0 when silent.
    VoiceId PlayOneShot(std::string_view clip, float volume = 1.0f, float pitch = 1.0f);

    /// The volume a player's voice gets: its own, its fade, and the muting of its kind.
    float Loudness(const AudioPlayer& player) const;

    void Add(AudioPlayer& player);
    void Remove(AudioPlayer& player);

private:
    void Refresh();

    World& _world;
    SoundOutput* _output = nullptr;
    std::unordered_map<std::string, ClipId> _clips;  // 0 for a name that failed
    std::vector<AudioPlayer*> _players;              // those with a voice
    bool _soundMuted = false;
    bool _musicMuted = false;
};

}  // namespace engine
