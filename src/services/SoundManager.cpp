/*
 * Plays sounds by spawning pooled objects under the manager and lets each one return itself when
 * it ends. SoundManager::Play spawns the object, Sound starts its player on enable, and
 * Sound::Update watches for the end. Music takes the same path but loops, so it is held by a weak
 * handle until StopMusic despawns it.
 */
#include "services/SoundManager.h"

#include "ecs/state/GlobalComponents.h"
#include "ecs/state/GlobalContext.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "services/PrefabsAsset.h"

#include <filesystem>
#include <system_error>

void Sound::OnCreate() {
    _audioSource = gameObject().Get<engine::AudioPlayer>();
}

void Sound::OnEnable() {
    // The player starts on its own enable; a player that does not play on enable is started here.
    if (_audioSource != nullptr && !_audioSource->isPlaying()) _audioSource->Play();
    play = true;
}

void Sound::PlayAsMusic() {
    if (_audioSource == nullptr) return;
    // Enabling has already started the player as a plain sound, so it is stopped before the music
    // settings are made and Play begins again.
    _audioSource->Stop();
    _audioSource->loop = true;
    _audioSource->music = true;
    _audioSource->Play();
}

void Sound::Update() {
    // The flag limits this check to the time between enable and disable. An object without a
    // player goes back at its first update.
    if (play && (_audioSource == nullptr || !_audioSource->isPlaying())) world().pool().Despawn(gameObject());
}

void Sound::OnDisable() {
    // Silences a sound that is despawned while still playing, such as looping music.
    if (_audioSource != nullptr) _audioSource->Stop();
    play = false;
}

Sound* SoundManager::Play(std::string_view templateName) {
    if (templateName.empty()) return nullptr;
    engine::GameObject* object = world().pool().Spawn(templateName, gameObject());
    if (object == nullptr) return nullptr;
    Sound* sound = object->Get<Sound>();
    // A template may lack the behaviour; without it, nothing here would return the object to the
    // pool when its player stops.
    if (sound == nullptr) sound = &object->AddBehaviour<Sound>();
    return sound;
}

Sound* SoundManager::PlayNamed(std::string_view soundName) {
    if (soundName.empty() || _global == nullptr || !_global->hasPrefabs()) return nullptr;
    const PrefabsAsset* prefabs = _global->prefabs()->prefabs;
    // The catalogue only confirms the name; the entry found is itself the template name that Play
    // spawns.
    const std::string* found = prefabs != nullptr ? prefabs->GetSound(soundName) : nullptr;
    return found != nullptr ? Play(*found) : nullptr;
}

void SoundManager::PlayMusic(std::string_view templateName) {
    // Comes first, so an empty or unknown name still ends the old music and leaves silence.
    StopMusic();
    if (Sound* music = Play(templateName)) {
        music->PlayAsMusic();
        _music = engine::WeakOf(*music);
    }
}

void SoundManager::StopMusic() {
    // The handle gives null once the sound is gone, so calling this with no music does nothing.
    if (Sound* music = _music.get()) world().pool().Despawn(music->gameObject());
    _music = {};
}

void SoundButton::OnCreate() {
    if (auto* button = gameObject().Get<engine::Button>()) {
        button->onClick.AddListener([this] {
            // Looked up at each click, so the button holds no pointer to a manager that may have
            // been destroyed, and is silent without one.
            if (SoundManager* manager = SoundManager::Instance()) manager->Play(sound);
        });
    }
}

void SoundToggle::OnCreate() {
    if (auto* toggle = gameObject().Get<engine::Toggle>()) {
        toggle->onValueChanged.AddListener([this](bool on) {
            if (!on) return;
            if (SoundManager* manager = SoundManager::Instance()) manager->Play(sound);
        });
    }
}

namespace {
constexpr std::string_view SOUND_FOLDER = "Sounds";
constexpr std::string_view SOUND_EXTENSION = ".wav";
}  // namespace

void BuildSoundTemplate(engine::GameObject& root) {
    // The root's name picks the sound, so a template must be registered under its sound's name.
    root.AddBehaviour<engine::AudioPlayer>(root.name());
    root.AddBehaviour<Sound>();
}

void RegisterSoundTemplates(engine::Templates& templates, const engine::Resources& resources) {
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty range instead of an
    // exception, and no templates are registered.
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / SOUND_FOLDER, error)) {
        // The comparison minds case: "click.wav" registers "click", while "click.WAV" is skipped.
        if (entry.path().extension() != SOUND_EXTENSION) continue;
        templates.Register(entry.path().stem().string(), BuildSoundTemplate);
    }
}
