#pragma once
/// Sound by spawning: every sound is a pooled object whose audio player plays on enable, under
/// the one sound service of the boot scene, so several sounds play at once and at most one of
/// them is the music. Buttons and toggles make their click sounds through SoundButton and
/// SoundToggle.

#include "services/SceneSingleton.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Resources;
class Templates;
}  // namespace engine

class GlobalContext;

/// The behaviour of a pooled sound object: it goes back to the pool the frame its player stops.
/// A looping player never stops by itself.
class Sound final : public engine::Behaviour {
public:
    bool play = false;  // from enable to disable

    /// Plays the sound again from its start as music: looping, and muted with the music.
    void PlayAsMusic();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::AudioPlayer* _audioSource = nullptr;
};

class SoundManager final : public SceneSingleton<SoundManager> {
public:
    /// The Global context whose Prefabs catalogue gives sounds by name; borrowed.
    explicit SoundManager(GlobalContext* global = nullptr) : _global(global) {}

    /// A copy of the sound template from the pool, at the origin under this object; null when the
    /// name is empty or no template has it.
    Sound* Play(std::string_view templateName);
    /// The sound of that name in the battle's catalogue; null without a catalogue or a match.
    Sound* PlayNamed(std::string_view soundName);
    /// Stops the music playing, then plays this template as the music.
    void PlayMusic(std::string_view templateName);
    /// Returns the music to the pool at once.
    void StopMusic();

    Sound* music() const { return _music.get(); }

private:
    GlobalContext* _global;
    engine::Weak<Sound> _music;
};

/// Plays a click sound for every click of the button on the same object.
class SoundButton final : public engine::Behaviour {
public:
    explicit SoundButton(std::string sound) : sound(std::move(sound)) {}
    std::string sound;  // template name

protected:
    void OnCreate() override;
};

/// Plays its sound each time the toggle on the same object turns on; turning off is silent.
class SoundToggle final : public engine::Behaviour {
public:
    explicit SoundToggle(std::string sound) : sound(std::move(sound)) {}
    std::string sound;

protected:
    void OnCreate() override;
};

/// Builds a sound template on its root: an audio player of the compiled sound named like the
/// template, and the Sound that plays it when spawned.
void BuildSoundTemplate(engine::GameObject& root);

/// Registers a sound template for every sound compiled into the resource folder, so that the
/// menus, the boot screen and the battle can all play theirs by name.
void RegisterSoundTemplates(engine::Templates& templates, const engine::Resources& resources);
