/*
 * Builds the dungeon scene, lends its resources to the Global context and turns level state
 * changes into popups. Build has to fill in the controller's pointers before OnCreate runs, since
 * OnCreate publishes them and uses the screen without a null test. After that, control arrives
 * through the per-frame Update, passed on to the heads-up display, through level state
 * notifications, and through the application's pause callback, which writes a level state of its
 * own. OnDestroy detaches the callbacks and takes the shared components away again.
 */
#include "presentation/DungeonController.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Pause.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "library/LibraryData.h"
#include "presentation/camera/CameraController.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/hud/GameHudController.h"
#include "presentation/popups/GameRevivePopup.h"
#include "presentation/popups/RunEndPopups.h"
#include "presentation/popups/UpgradePopups.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Level.h"
#include "profile/save/SaveFile.h"
#include "services/AnalyticsManager.h"
#include "services/IconCatalogues.h"
#include "services/PrefabsAsset.h"

#include <array>
#include <string>

namespace {

/// The level states as analytics hears them: their names as written, LOOSE included.
constexpr std::array<const char*, 13> LEVEL_STATE_NAMES{
    "NONE",    "START", "BATTLE", "WIN",    "LOOSE",          "NEXT",       "END",
    "UPGRADE", "ANGEL", "PAUSE",  "REVIVE", "UNLOCK_DUNGEON", "POST_BATTLE"};

// The state's numeric value is the index, so the table has to keep the enum's order. A value of 13
// or more yields empty text instead of reading past the end.
const char* LevelStateName(LevelState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < LEVEL_STATE_NAMES.size() ? LEVEL_STATE_NAMES[index] : "";
}

// Without an analytics manager the property is dropped silently.
void SetUserProperty(std::string_view key, std::string_view value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetUserProperty(key, value);
}

}  // namespace

// ---- DungeonUI -----------------------------------------------------------------------------------

DungeonUI::DungeonUI() = default;
// Defined here, where SaveFile is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
DungeonUI::~DungeonUI() = default;

DungeonUI& DungeonUI::Build(engine::Scene& scene, Contexts& contexts) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "DungeonUI", SORTING_ORDER);
    engine::GameObject& root = canvas.gameObject();
    DungeonUI& ui = root.AddBehaviour<DungeonUI>();
    // Made before the revive popup, which receives the raw pointer; ownership stays with the
    // screen.
    ui.saveFile = std::make_unique<SaveFile>(scene.world().dataFolder());
    ui.hudController = &GameHudController::Build(root, contexts);
    // Items, upgrades and dungeons show the content's pictures; one the content lacks leaves its
    // cell a plain frame.
    IconCatalogues& icons = IconCatalogues::Of(scene.world());
    ui.upgradeController = &GameUpgradeController::Build(root, &icons.upgradeIcons);
    ui.angelController = &GameAngelController::Build(root, &icons.upgradeIcons);
    ui.pauseController = &GamePauseController::Build(root, &icons.upgradeIcons);
    ui.revivePopup = &GameRevivePopup::Build(root, ui.saveFile.get(), &icons.itemIcons, &icons.itemTypeIcons);
    ui.endController = &GameEndController::Build(root, &icons.itemIcons, &icons.itemTypeIcons);
    ui.unlockDungeonController =
        &GameUnlockDungeonController::Build(root, &icons.upgradeIcons, &icons.dungeonIcons);
    return ui;
}

void DungeonUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    GlobalContext& global = contexts.global();
    // The listener hangs on the entity that holds the level state, so that state must exist by now
    // for the screen to follow it.
    if (global.hasLevelState()) {
        global.levelStateEntity()->AddLevelStateListener(*this);
        // Registering reports later changes only, so the current state is applied by hand. This
        // needs _contexts, set above, because OnLevelState dereferences it.
        OnLevelState(*global.levelStateEntity(), global.levelState()->value);
    }
    hudController->Init(contexts);
}

// Called from DungeonController::Update, so the display's place in the frame comes from the
// controller's order, -100.
void DungeonUI::OnUpdate() {
    hudController->OnUpdate();
}

void DungeonUI::OnLevelState(GlobalEntity&, LevelState value) {
    SetUserProperty("Dungeon state", LevelStateName(value));
    Contexts& contexts = *_contexts;
    // The pause popup follows PAUSE only while the run stays in it; the drag that resumes the
    // battle, or a level-up found while paused, must not leave it standing over a running game.
    if (value != LevelState::PAUSE && pauseController->isOpen() && !pauseController->closing())
        pauseController->Hide();
    switch (value) {
        case LevelState::UPGRADE:
            upgradeController->Init(contexts);
            // Asked only after Init has prepared the popup for this state; with nothing to offer,
            // it is not shown.
            if (upgradeController->offers()) upgradeController->Show();
            break;
        case LevelState::ANGEL:
            angelController->Init(contexts);
            if (angelController->offers()) angelController->Show();
            break;
        case LevelState::WIN:
        case LevelState::LOOSE:
            // Both outcomes share one popup; the flag is true for WIN and false for LOOSE.
            endController->Init(contexts, value == LevelState::WIN);
            endController->Show();
            break;
        case LevelState::PAUSE:
            pauseController->Init(contexts);
            pauseController->Show();
            break;
        case LevelState::REVIVE:
            revivePopup->Init(contexts);
            revivePopup->Show();
            break;
        case LevelState::UNLOCK_DUNGEON:
            unlockDungeonController->Init(contexts);
            unlockDungeonController->Show();
            break;
        case LevelState::START:
        case LevelState::BATTLE:
            // Runs on each START and BATTLE notification, so one room can reach it more than once,
            // for example when a pause returns to BATTLE.
            _warmUp.Warm(contexts, world());
            break;
        case LevelState::NONE:
        case LevelState::NEXT:
        case LevelState::END:
        case LevelState::POST_BATTLE:
            break;
    }
}

void DungeonUI::OnDestroy() {
    // Null means Init never ran, so no listener was added.
    if (_contexts == nullptr) return;
    if (GlobalEntity* entity = _contexts->global().levelStateEntity())
        entity->RemoveLevelStateListener(*this);
}

// ---- DungeonController ---------------------------------------------------------------------------

void DungeonController::RegisterTemplates(engine::World& world) {
    engine::Templates& templates = world.templates();
    // The LEVEL template stands for the whole set: if the world has it, the battle and effect
    // templates are both taken as registered.
    if (templates.Has(BattleTemplates::LEVEL)) return;
    BattleTemplates::Register(templates);
    EffectTemplates::RegisterEffects(templates);
}

DungeonController& DungeonController::Build(engine::Scene& scene, engine::ApplicationPause* pause) {
    engine::World& world = scene.world();
    RegisterTemplates(world);
    engine::GameObject& root = scene.CreateRoot("Dungeon");
    DungeonController& controller = root.AddBehaviour<DungeonController>();
    controller.dungeonRoot = &root.CreateChild("Game").transform();
    controller.cameraController = &BuildCameraRig(root.CreateChild("CameraRig"));
    // The scene's own catalogue: the one read with the configuration, and the effects and sounds
    // whose templates the scene registers.
    controller._prefabs = Assets::Instance().Prefabs();
    EffectTemplates::CatalogueEffects(controller._prefabs);
    // Points into the controller itself, so the catalogue lives only as long as the controller;
    // OnDestroy removes the Prefabs component that lends it out.
    controller.prefabs = &controller._prefabs;
    controller.ui = &DungeonUI::Build(scene, Contexts::sharedInstance());
    controller.applicationPause = pause;
    return controller;
}

void DungeonController::OnCreate() {
    _contexts = &Contexts::sharedInstance();
    GlobalContext& global = _contexts->global();
    global.ReplaceGame(dungeonRoot, cameraController);
    global.ReplacePrefabs(prefabs);
    _levelPrefab = LoadLevelPrefab();
    // A null result is stored too, so readers of LevelPrefab must expect a null pointer.
    global.ReplaceLevelPrefab(_levelPrefab);
    // Comes after the Global components are set, because it applies the current level state at
    // once and may already open a popup or start the warm-up.
    ui->Init(*_contexts);
    SetUserProperty("Scene", "Dungeon");
    if (applicationPause != nullptr)
        _pauseListener = applicationPause->Listen([this](bool paused) { OnApplicationPause(paused); });
}

Level* DungeonController::LoadLevelPrefab() {
    ProgressContext& progress = _contexts->progress();
    if (!progress.hasDungeonProgress() || progress.dungeonProgress()->dungeon == nullptr) return nullptr;
    // A prefab named "Cave" gives "Prefabs/Levels/Cave". An absent name leaves the bare folder,
    // which normally fails the lookup below and ends in the warning.
    const std::string name = std::string(LEVELS) + progress.dungeonProgress()->dungeon->prefab.value_or("");
    engine::Templates& templates = world().templates();
    if (!templates.Has(name)) {
        engine::Log::Warning("DungeonController: no room template {}", name);
        return nullptr;
    }
    // Kept asleep: the room's view is spawned from it by name, and it is read, never woken.
    engine::GameObject& shelf = gameObject().CreateChild("Templates");
    // Switched off before the template is instantiated below it, so the copy never has an active
    // parent.
    shelf.SetActive(false);
    engine::GameObject* made = templates.Instantiate(name, shelf);
    // Null also when the template's root carries no Level.
    return made != nullptr ? made->Get<Level>() : nullptr;
}

void DungeonController::Update() {
    ui->OnUpdate();
}

void DungeonController::OnApplicationPause(bool paused) {
    // A resume changes nothing here: the run stays in PAUSE until something else moves it on.
    if (!paused || _contexts == nullptr) return;
    GlobalContext& global = _contexts->global();
    if (!global.hasLevelState()) return;
    const LevelState state = global.levelState()->value;
    // Other states are left alone. During UPGRADE or REVIVE, for instance, switching to PAUSE
    // would replace the state whose popup is waiting for the player.
    if (state == LevelState::BATTLE || state == LevelState::POST_BATTLE)
        global.ReplaceLevelState(LevelState::PAUSE);
}

void DungeonController::OnDestroy() {
    // The callback captures this, so it must be gone before the controller is.
    if (applicationPause != nullptr) applicationPause->Unlisten(_pauseListener);
    if (_contexts == nullptr) return;
    GlobalContext& global = _contexts->global();
    if (global.hasGame()) global.RemoveGame();
    if (global.hasPrefabs()) global.RemovePrefabs();
    if (global.hasLevelPrefab()) global.RemoveLevelPrefab();
    // This class never sets these three; they belong to the run, which may end before they exist,
    // hence the test before each removal.
    ProgressContext& progress = _contexts->progress();
    if (progress.hasBoost()) progress.RemoveBoost();
    if (progress.hasGold()) progress.RemoveGold();
    if (progress.hasUpgradeLevel()) progress.RemoveUpgradeLevel();
}
