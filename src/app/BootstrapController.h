#pragma once
/// The controller of the boot scene, which stays loaded for the whole program under the scenes
/// that come and go. When it is created it builds the shared state (contexts, configuration,
/// language, profile); a start-up routine then starts the services across frames, builds the
/// system list, settles the player's A/B group and opens the first screen. From then on each
/// frame runs every system's Execute, then every system's Cleanup.
///
/// Settings are wired before it is created; the services' objects of the boot scene must be
/// created before it, since the routine's first step, inside its creation, uses them.

#include "ecs/Feature.h"
#include "widgets/SceneController.h"

#include <functional>
#include <memory>

class BootstrapUI;
class Contexts;
class GlobalContext;
class LibraryData;
class SaveFile;

namespace engine {
class LocalClock;
class Preferences;
class Random;
class Resources;
}  // namespace engine

class BootstrapController final : public SceneController {
public:
    /// Written into the profile's A/B record whenever InitAB assigns a group.
    static constexpr int AB_VERSION = 2;
    /// The preference that overrides the device's language; read only.
    static constexpr const char* LANGUAGE_PREFERENCE = "lang";

    /// What the start-up reads and hands on; all borrowed, all outliving the object.
    struct Setup {
        const engine::Resources& resources;
        std::shared_ptr<const LibraryData> library;  // loaded and checked by the caller
        SaveFile& saveFile;
        const engine::LocalClock& clock;
        engine::Random& random;  // the game's generator: the A/B draw
        const engine::Preferences& preferences;
        int deviceLanguage;  // SystemLanguage number
    };

    BootstrapController(Setup setup, BootstrapUI& ui, bool cheats);

    bool cheats;      // the developer switch, copied into the Global Cheats
    BootstrapUI& ui;  // the boot screen
    bool init = false;
    std::unique_ptr<Feature> systems;
    Contexts* contexts = nullptr;
    /// Called once, when the frame loop starts; for drivers that wait on the start.
    std::function<void()> onStarted;

    void InitLocalization(GlobalContext& global);
    void InitAB();
    void StartGame();

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Routine Init();
    void BuildSystems();
    void OpenAbPick();
    void Save();

    Setup _setup;
};
