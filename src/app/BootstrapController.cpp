/*
 * Sets up the shared contexts, configuration, language and profile, then runs a start-up routine
 * that ends in a request for the first scene. OnCreate fills the contexts and starts Init, which
 * brings up the services, builds the systems, settles the A/B group and hands over to StartGame,
 * directly or through the developer's group popup. Scene changes are not made here: they are
 * queued as entities in the Global context for the systems to carry out. Update does nothing until
 * Init has set its flag, so the systems never run half built.
 */
#include "app/BootstrapController.h"

#include "app/AllSystems.h"
#include "battle/run/RunProgress.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "library/LibraryManager.h"
#include "library/SystemLanguage.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"
#include "services/IapManager.h"
#include "services/NotificationsManager.h"
#include "services/PrefabsAsset.h"
#include "services/SoundManager.h"
#include "widgets/BootstrapUI.h"
#include "widgets/CommonPopups.h"

#include <clocale>

namespace {

constexpr const char* INACTIVE_SUFFIX = " (inactive)";

// Queues a load as an entity; nothing changes until the systems next execute. The closing false
// asks for a replacement, not an addition, so the scenes already recorded are marked for
// unloading.
void RequestScene(GlobalContext& global, SceneState state, const char* name) {
    global.CreateEntity().AddSceneAction(state, std::string(name), SceneActionType::LOAD, false);
}

}  // namespace

BootstrapController::BootstrapController(Setup setup, BootstrapUI& ui, bool cheats)
    : cheats(cheats), ui(ui), _setup(setup) {}

void BootstrapController::OnCreate() {
    // The frame rate is the application's (60 frames a second); numbers are formatted without
    // the locale's separators.
    std::setlocale(LC_NUMERIC, "C");

    // Must come first: every later step, the routine and the popup callbacks included, reaches the
    // shared state through this pointer.
    contexts = &Contexts::sharedInstance();
    ContextsIdExtensions::SubscribeId(*contexts);

    GlobalContext& global = contexts->global();
    global.SetBootstrap(this);
    global.SetLibrary(_setup.library);
    global.SetSceneState(SceneState::NONE);
    global.SetMainMenuTab(MainMenuTab::None);
    global.SetLevelState(LevelState::NONE);
    global.SetLoading(LoadingState::NONE);
    global.SetWaiting(WaitingState::HIDE);
    global.SetBadgeRefresh(BadgeRefreshType::NONE);
    global.SetCheats(cheats);
    Assets::Instance().Init(_setup.resources);

    InitLocalization(global);

    ProfileContext& profile = contexts->profile();
    profile.SetSaveEnabled(0);
    SaveExtensions::Load(profile, *_setup.library, _setup.saveFile, _setup.clock);

    // Stays last, because the routine's first step runs inside this call and already relies on the
    // contexts, the language and the loaded profile.
    StartRoutine(Init());
}

void BootstrapController::InitLocalization(GlobalContext& global) {
    auto languages = std::make_shared<const LibLanguages>(LibraryManager::LoadLanguages(_setup.resources));
    global.SetLanguages(languages);
    // The stored preference wins over the device's language. If the configuration does not offer
    // the result, the fallback replaces it before anything is stored, so the Global language and
    // the loaded texts share one number.
    int candidate = _setup.preferences.GetInt(LANGUAGE_PREFERENCE, _setup.deviceLanguage);
    if (!languages->Offers(candidate)) candidate = static_cast<int>(FALLBACK_LANGUAGE);
    global.SetLanguage(static_cast<SystemLanguage>(candidate));
    global.SetLocalization(std::make_shared<const LibLocalization>(
        LibraryManager::LoadLocalization(_setup.resources, candidate)));
}

engine::Routine BootstrapController::Init() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Each service may be absent, in which case its step is skipped. Where a service's Init is
    // awaited, the rest of the start-up resumes only after it has finished.
    if (analytics != nullptr) co_await analytics->Init();

    if (IapManager* iap = IapManager::Instance()) iap->Init(*contexts);
    ui.Init(*contexts);
    ui.loading->ShowForce();
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications != nullptr) co_await notifications->Init(*contexts);

    if (notifications != nullptr) {
        notifications->CancelAll();
        notifications->SendNextDayNotification();
    }
    BuildSystems();
    // The group is assigned before Initialize, so that systems which read it while initializing
    // find the record already settled.
    InitAB();
    systems->Initialize();
    if (contexts->global().cheats()->value) {
        OpenAbPick();
    } else {
        StartGame();
    }
    // Opens the gate in Update. With cheats on, this point is reached without StartGame having
    // been called here: it runs later, from the popup's callback, so onStarted does not mean that
    // a scene has been requested.
    init = true;
    if (onStarted) onStarted();
}

void BootstrapController::BuildSystems() {
    SystemServices services{.world = world(),
                            .random = _setup.random,
                            .saveFile = _setup.saveFile,
                            .clock = _setup.clock,
                            .routineHost = *this,
                            .playSound = [](std::string_view clip) {
                                // Looked up at each call instead of being captured, so a missing
                                // sound manager simply means silence.
                                if (SoundManager* sound = SoundManager::Instance()) sound->PlayNamed(clip);
                            }};
    systems = std::make_unique<Feature>("Systems");
    systems->Add(std::make_unique<AllSystems>(
        *contexts, services, TutorialScreens{.highlight = ui.tutorial, .reward = ui.rewardPopup}));
}

// Keeps a group that is still active; otherwise draws one from the active groups other than group
// 1, which serves as the fallback when there is none to draw. With groups 1, 2 and 3 active and 4
// inactive, the candidates are 2 and 3, and Range(0, 2) has to give index 0 or 1, its upper bound
// left out.
void BootstrapController::InitAB() {
    AbComponent& ab = *contexts->profile().ab();
    const LibAbGroup* current = ab.group;
    if (current != nullptr && current->active) return;

    std::vector<const LibAbGroup*> candidates;
    if (_setup.library->ab) {
        for (const LibAbGroup& group : LibEntries(_setup.library->ab->groups)) {
            if (group.active && group.id != 1) candidates.push_back(&group);
        }
    }
    const LibAbGroup* chosen = candidates.empty() ? _setup.library->GetAbGroup(1)
                                                  : candidates[static_cast<std::size_t>(_setup.random.Range(
                                                        0, static_cast<int>(candidates.size())))];
    // Candidates are active and the current group is not, so the two can match only through the
    // fallback: both null, or both an inactive group 1. Nothing is then saved or reported.
    if (chosen == current) return;

    ab.group = chosen;
    ab.version = AB_VERSION;
    Save();

    PropertyMap properties{{"AB version", ab.version}};
    // Without a group 1 to fall back on, chosen is null; the cleared group is still saved, and the
    // event carries the version alone.
    if (chosen != nullptr) {
        properties.push_back({"Controls", std::string(EnumName(chosen->controls).value_or(""))});
        properties.push_back({"AB group", chosen->name.value_or("")});
        properties.push_back({"AB group ID", chosen->id});
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent("Init AB", properties);
        analytics->SetUserProperties(properties);
    }
}

void BootstrapController::OpenAbPick() {
    std::vector<const LibAbGroup*> groups;
    if (_setup.library->ab) {
        // Empty slots stay in the list as null, so the popup's index is also the slot's index.
        // Such a slot shows an empty label, and picking it clears the player's group.
        for (const auto& slot : *_setup.library->ab->groups) groups.push_back(slot ? &*slot : nullptr);
    }
    auto label = [groups](int i) {
        const LibAbGroup* group = groups[static_cast<std::size_t>(i)];
        if (group == nullptr) return std::string();
        return group->name.value_or("") + (group->active ? "" : INACTIVE_SUFFIX);
    };
    // The callback holds its own copy of the list, since it runs after this function's local one
    // is gone. It is also what continues the start-up in this mode.
    ui.enumPopup->Init(
        [this, groups](int i) {
            contexts->profile().ab()->group = groups[static_cast<std::size_t>(i)];
            Save();
            StartGame();
        },
        label, static_cast<int>(groups.size()));
}

void BootstrapController::StartGame() {
    ProfileContext& profile = contexts->profile();
    GlobalContext& global = contexts->global();
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    auto send = [analytics](const char* name) {
        if (analytics != nullptr) analytics->LogEvent(name);
    };

    StatisticsComponent& statistics = *profile.statistics();
    // Counted and saved before any branch, so a start counts even if the player leaves at the
    // question below. A stored 4 becomes 5, and the last event reports 5.
    statistics.startNum += 1;
    Save();

    if (profile.tutorial()->firstStart) {
        send("First start");
        if (analytics != nullptr) analytics->StartFirstHalfHour();
        RequestScene(global, SceneState::START, "Start");
    } else if (profile.hasRunProgress()) {
        send("Start");
        // No scene is requested until the player answers. The first callback drops the unfinished
        // run and goes to the main menu; the second resumes the dungeon.
        ui.dialogPopup->Init(
            [this] {
                contexts->profile().RemoveRunProgress();
                RequestScene(contexts->global(), SceneState::MAIN_MENU, "MainMenu");
            },
            [this] { ProgressExtensions::ContinuePlayDungeon(*contexts); }, "str_continue_header",
            "str_continue_body", "str_no", "str_yes");
    } else {
        send("Start");
        RequestScene(global, SceneState::MAIN_MENU, "MainMenu");
    }
    if (analytics != nullptr) analytics->LogEvent("Game start", PropertyMap{{"Num", statistics.startNum}});
}

void BootstrapController::Update() {
    // Frames pass while Init awaits the services, and until BuildSystems has run the systems
    // pointer is null.
    if (!init) return;
    systems->Execute();
    systems->Cleanup();
}

void BootstrapController::Save() {
    SaveExtensions::Save(contexts->profile(), _setup.saveFile);
}
