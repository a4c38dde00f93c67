#pragma once
/// The dungeon scene: its controller on the scene's first root, the screen it shows, and the
/// resources it lends the battle while the scene exists. When created, the controller sets the
/// Global Game (the views' root and the camera rig), Prefabs (the battle's template catalogue)
/// and LevelPrefab (the room template of the run's dungeon); when destroyed it removes them, and
/// with them the run's Boost, Gold and UpgradeLevel. An application pause during BATTLE or
/// POST_BATTLE becomes PAUSE.
///
/// Its screen, DungeonUI, opens the run popup of each level state, and drives the heads-up
/// display once a frame, before the run's systems, so that they see this frame's joystick.

#include "ecs/state/GlobalListeners.h"
#include "engine/scene/Behaviour.h"
#include "presentation/FightWarmUp.h"
#include "services/PrefabsAsset.h"
#include "widgets/SceneController.h"

#include <cstdint>
#include <memory>

class CameraController;
class Contexts;
class GameAngelController;
class GameEndController;
class GameHudController;
class GamePauseController;
class GameRevivePopup;
class GameUnlockDungeonController;
class GameUpgradeController;
class Level;
class SaveFile;

namespace engine {
class ApplicationPause;
class GameObject;
class Scene;
class Transform;
class World;
}  // namespace engine

class DungeonUI final : public engine::Behaviour, public ILevelStateListener {
public:
    static constexpr int SORTING_ORDER = 10;  // above the room, below the boot screen's overlays

    /// The screen's canvas in the scene, with the display and every popup inactive.
    static DungeonUI& Build(engine::Scene& scene, Contexts& contexts);

    GameUpgradeController* upgradeController = nullptr;
    GameAngelController* angelController = nullptr;
    GameEndController* endController = nullptr;
    GamePauseController* pauseController = nullptr;
    GameRevivePopup* revivePopup = nullptr;
    GameUnlockDungeonController* unlockDungeonController = nullptr;
    GameHudController* hudController = nullptr;
    /// Where the popups save the profile: the save file of the world's data folder.
    std::unique_ptr<SaveFile> saveFile;

    DungeonUI();
    ~DungeonUI() override;

    /// Follows the level state from now on, applying the current one at once; then the display.
    void Init(Contexts& contexts);
    void OnUpdate();
    /// Opens the state's popup. Leaving PAUSE any other way than through the pause popup (a drag,
    /// a level-up found while paused) closes that popup, without a state of its own.
    void OnLevelState(GlobalEntity& entity, LevelState value) override;

protected:
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    FightWarmUp _warmUp;  // each room's fight loaded as the room is built
};

class DungeonController final : public SceneController {
public:
    /// The resource folder of room templates: a dungeon's is this + its `prefab` name.
    static constexpr const char* LEVELS = "Prefabs/Levels/";

    /// Builds the scene: the controller on its first root, with the views' root and the camera
    /// rig below it, and the screen. `pause` (borrowed, may be null) is the application's.
    static DungeonController& Build(engine::Scene& scene, engine::ApplicationPause* pause);
    /// The battle's view, effect and sound templates, registered with the world once.
    static void RegisterTemplates(engine::World& world);

    DungeonController() { updateOrder(UPDATE_ORDER); }

    // Settings.
    CameraController* cameraController = nullptr;
    engine::Transform* dungeonRoot = nullptr;
    PrefabsAsset* prefabs = nullptr;
    DungeonUI* ui = nullptr;
    engine::ApplicationPause* applicationPause = nullptr;

    /// The engine's report of a pause (true) or a resume (false).
    void OnApplicationPause(bool paused);
    /// The room template the scene lent the battle; null when the dungeon has none.
    Level* levelPrefab() const { return _levelPrefab; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int UPDATE_ORDER = -100;  // before the boot scene's systems

    /// The run's dungeon's room template, made asleep under the controller, or null.
    Level* LoadLevelPrefab();

    Contexts* _contexts = nullptr;
    PrefabsAsset _prefabs;  // what `prefabs` points at when Build made the scene
    Level* _levelPrefab = nullptr;
    std::uint64_t _pauseListener = 0;
};
