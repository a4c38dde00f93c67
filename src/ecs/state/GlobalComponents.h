#pragma once
/// The Global context's components: the application's state. Which scene is loaded and which is
/// requested, the run's level state, the loading and waiting overlays' handshakes, the game
/// clock, the start-up object, the configuration, the language, the battle's templates, the main
/// menu's tab, the badge and shop refresh signals and the tutorial's one-frame flags. All unique
/// but SceneAction, Scene and IapPurchase.

#include <memory>
#include <string>

#include "ecs/LibraryTypes.h"

class BootstrapController;
class CameraController;
class Level;
class PrefabsAsset;
class SceneController;
namespace engine {
class Transform;
}

enum class SceneActionType : int { LOAD = 0, UNLOAD = 1 };
enum class SceneLoadState : int {
    LOADED = 0,
    WAIT_LOAD = 1,
    LOAD = 2,
    UNLOADED = 3,
    WAIT_UNLOAD = 4,
    UNLOAD = 5
};
/// The scene the game is in; NONE until the first requested scene has loaded.
enum class SceneState : int { NONE = 0, MAIN_MENU = 1, DUNGEON = 2, START = 3 };
/// The state of a run. The names are sent to analytics as they stand (LOOSE included).
enum class LevelState : int {
    NONE = 0,
    START = 1,
    BATTLE = 2,
    WIN = 3,
    LOOSE = 4,
    NEXT = 5,
    END = 6,
    UPGRADE = 7,
    ANGEL = 8,
    PAUSE = 9,
    REVIVE = 10,
    UNLOCK_DUNGEON = 11,
    POST_BATTLE = 12,
};
/// The loading overlay's handshake: NONE, START (cover the screen), PROGRESS (covered: do the
/// work), END (uncover).
enum class LoadingState : int { NONE = 0, START = 1, PROGRESS = 2, END = 3 };
enum class WaitingState : int { SHOW = 0, HIDE = 1 };
/// The main menu's tabs; None until a tab has been opened. The names are sent to analytics.
enum class MainMenuTab : int {
    None = 0,
    Shop = 1,
    Equipment = 2,
    World = 3,
    Talents = 4,
    Settings = 5,
    Cheats = 10
};
/// Badge groups to recompute, OR-ed together during a frame.
enum class BadgeRefreshType : int { NONE = 0, GOLD = 1, EQUIP = 2, TIME_REWARD = 4, ALL = 7 };

/// The badge groups raised since the end of the last frame; reset to NONE in place.
struct BadgeRefreshComponent {
    BadgeRefreshType value;
};

/// The start-up controller of the boot scene, which stays loaded for the whole program.
struct BootstrapComponent {
    BootstrapController* value;
};

/// The developer-cheats switch.
struct CheatsComponent {
    bool value;
};

/// While the dungeon scene is loaded: its root object, under which the battle's views are spawned,
/// and its camera rig.
struct GameComponent {
    engine::Transform* root;
    CameraController* cameraController;
};

/// A completed store purchase waiting for its goods: the store's product id. One entity each.
struct IapPurchaseComponent {
    std::string id;
};

/// The language in use.
struct LanguageComponent {
    SystemLanguage value;
};

/// The languages that have a string table.
struct LanguagesComponent {
    std::shared_ptr<const LibLanguages> value;
};

/// The level template of the dungeon being played, while the dungeon scene is loaded.
struct LevelPrefabComponent {
    Level* prefab;
};

struct LevelStateComponent {
    LevelState value;
};

/// The configuration, read-only.
struct LibraryComponent {
    std::shared_ptr<const LibraryData> library;
};

struct LoadingComponent {
    LoadingState value;
};

/// The string table of the language in use.
struct LocalizationComponent {
    std::shared_ptr<const LibLocalization> value;
};

/// The main menu's open tab.
struct MainMenuTabComponent {
    MainMenuTab value;
};

/// The battle's template catalogue, while the dungeon scene is loaded.
struct PrefabsComponent {
    PrefabsAsset* prefabs;
};

/// A request to load or unload a scene: for LOAD, the SceneState to take once loaded; `add` keeps
/// the scenes loaded before. Lives until the end of the frame in which the scene system sees it.
struct SceneActionComponent {
    SceneState state;
    std::string name;
    SceneActionType action;
    bool add;
};

/// A requested or loaded scene; its controller is none until its load completes.
struct SceneComponent {
    std::string name;
    SceneState state;
    SceneController* controller;
    SceneLoadState loadState;
};

struct SceneStateComponent {
    SceneState value;
};

/// The shop's lists to rebuild; cleared in place at the end of the frame.
struct ShopRefreshComponent {
    bool offers;
    bool gold;
    bool timeReward;
};

/// The game clock, in seconds, written in place every frame: `delta` is `engineDelta` times the
/// TimeScale; `engineDelta` is already scaled by the engine's time scale.
struct TimeComponent {
    float total;
    float delta;
    float engineUnscaledDelta;
    float engineDelta;
};

/// The tutorial holds game time still (unique flag).
struct TimePauseComponent {};

/// The game's own time factor on top of the engine's time scale.
struct TimeScaleComponent {
    float value;
};

/// The player has tapped the tutorial highlight (unique flag, one frame).
struct TutorialHighlightEndComponent {};

/// Declared as a one-frame tutorial signal; nothing raises it (unique flag).
struct TutorialNextStepComponent {};

/// The player has taken the tutorial reward (unique flag, one frame).
struct TutorialRewardTakeComponent {};

/// Whether the waiting overlay is shown; SHOW is the zero value.
struct WaitingComponent {
    WaitingState value;
};
