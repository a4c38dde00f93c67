/*
 * Builds a run in progress by hand and drives the dungeon screen through it with simulated frames
 * and touches. The constructor fills the library, then the shared contexts that refer to it, and
 * last the world; Screen then clears the pending change events and builds the interface. From
 * there Run moves everything on in a fixed order, and the taps are made of such frames. The
 * library, the A/B group and the upgrades are shared by pointer, so a test may change them after
 * the contexts have been filled.
 */
#include "DungeonScreenFixture.h"

#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "presentation/DungeonController.h"
#include "profile/save/SaveExtensions.h"
#include "profile/save/SaveFile.h"
#include "support/ScratchFolder.h"

#include <cmath>

namespace dungeon_testing {

namespace {

constexpr glm::ivec2 SCREEN{540, 960};
constexpr std::size_t MAX_RECORDS = 32;  // records are borrowed by pointer

Contexts& FreshContexts() {
    // Each test gets new shared contexts, so no state carries over. The fixture refers to the
    // shared instance itself, so code that asks for it and code that is handed the contexts work
    // on the same data.
    Contexts::sharedInstance(std::make_unique<Contexts>());
    return Contexts::sharedInstance();
}

std::shared_ptr<const LibLocalization> Strings() {
    auto table = std::make_shared<LibLocalization>();
    const std::pair<const char*, const char*> entries[] = {
        {"str_max", "MAX"},
        {"str_lv", "Lv. {0}"},
        {"str_free", "Free"},
        {"str_attack_stat", "Attack"},
        {"str_max_health_stat", "Health"},
        {"str_win_title", "Victory!"},
        {"str_defeat_title", "Defeated"},
        {"str_select_upgrade", "Choose an upgrade"},
    };
    // Records are stored under the hash of their key, the same function AddUpgrade uses for its
    // titles and icons.
    for (auto [key, text] : entries) table->strs->push_back(LibLocalizationStr{key, StringHash(key), text});
    return table;
}

}  // namespace

DungeonScreenTest::DungeonScreenTest()
    : folder(testing_support::MakeScratchFolder("cinderdeep-dungeon")), contexts(FreshContexts()) {
    // The upgrade pool and the callers of AddUpgrade keep addresses of these elements. Within the
    // reserved 32 the vectors do not reallocate; one more record could move them all and leave
    // those addresses dangling.
    library->upgrades->reserve(MAX_RECORDS);
    library->items->reserve(MAX_RECORDS);
    library->globals.emplace();
    LibPlayer& player = library->player.emplace();
    player.maxLevel = 5;
    // The entry at a level's own number is what it takes to leave that level: at level 2 it is 20,
    // at level 4 it is 80.
    player.levelExps.emplace(std::vector<int>{0, 10, 20, 40, 80});
    group.id = 1;
    group.active = true;
    // Coef dereferences this list, so it has to exist before the first call.
    group.coefs.emplace();
    Coef(ABCoefType::PLAYER_MAX_LEVEL, 10.0f);
    Coef(ABCoefType::UPGRADE_FRAME, 1.0f);

    GlobalContext& global = contexts.global();
    // The contexts get a read-only pointer to the same object, not a copy, so records added later
    // by a test are seen through it.
    global.SetLibrary(std::shared_ptr<const LibraryData>(library));
    global.ReplaceLocalization(Strings());
    global.ReplaceLevelState(LevelState::BATTLE);
    global.ReplaceWaiting(WaitingState::HIDE);

    ProfileContext& profile = contexts.profile();
    SaveFile none(folder);
    // The scratch folder holds no save, so this loads a new player's values. The calls after it
    // replace some of them and must stay after it.
    SaveExtensions::Load(profile, *library, none, clock);  // a new player's profile, for the saves
    // The group is handed over by address, so a later Coef takes effect without another replace.
    profile.ReplaceAb(1, &group);
    profile.ReplaceFreeRevive(1);
    profile.ReplaceDungeons(3, std::vector<int>{0, 0}, 0, 0);
    profile.ReplaceTutorial(std::vector<int>{}, false, false, std::vector<int>{}, 0, 0, 0);
    profile.ReplaceSaveEnabled(0);

    ProgressContext& progress = contexts.progress();
    progress.ReplaceGold(0);
    progress.ReplaceUpgradeLevel(0, 1, 0);
    progress.ReplaceBoost(engine::Vec2(0.0f), 0.0f, 0.0f, 0.0f, 0.0f);
    progress.ReplaceDungeonProgress(nullptr, 0, 0, 0, std::vector<const LibUpgrade*>{},
                                    std::vector<const LibItem*>{}, std::vector<int>{}, false, 0.0f);
    progress.ReplaceDropStat(std::vector<std::pair<const LibItem*, int>>{});
    ProgressEntity& state = progress.SetPlayerState(100.0f);
    state.AddAttackStat(10.0f, 10.0f);
    state.AddHealthStat(100.0f, 100.0f);
    state.AddUpgrades(std::vector<const LibUpgrade*>{});
    state.AddUpgradeLogic(UpgradeLogicType::NONE);

    GameEntity& hero = contexts.game().CreateEntity();
    hero.AddPlayer(PlayerData{});
    hero.AddHealth(30.0f, 120.0f);

    world = std::make_unique<engine::World>(
        engine::WorldContext{.clock = clock, .random = random, .resources = nullptr, .dataFolder = folder});
    engine::Ui::Of(*world).Screen(SCREEN, {0, 0, SCREEN.x, SCREEN.y});
    engine::Ui::Of(*world).AttachTouches(touches);
    world->LoadBootScene("Boot", [this](engine::Scene& boot) {
        // The managers receive their fakes inside the callback that builds the scene, so they are
        // wired as soon as they are added.
        analytics = &boot.CreateRoot("Analytics").AddBehaviour<AnalyticsManager>();
        analytics->services = analyticsServices.services();
        ads = &boot.CreateRoot("Ads").AddBehaviour<AdsManager>();
        ads->ads = &adsService;
    });
}

DungeonScreenTest::~DungeonScreenTest() {
    // The world goes first, while the contexts, the touches and the fake services that its objects
    // use are still alive.
    world.reset();
    std::error_code ignored;
    // With an error code the call reports failure instead of throwing, which a destructor must not
    // let out.
    std::filesystem::remove_all(folder, ignored);
}

DungeonUI& DungeonScreenTest::Screen() {
    // The set-up's own changes are not the screen's to hear.
    globalEvents.Execute();
    progressEvents.Execute();
    // Built as a scene is, so that every setting is wired before the first callback.
    world->RegisterScene("Screen", [this](engine::Scene& scene) { ui = &DungeonUI::Build(scene, contexts); });
    world->LoadSceneAsync("Screen");
    // The scene loads over several frames. The loop ends as soon as the builder has set ui, and
    // gives up after 10.
    for (int i = 0; i < 10 && ui == nullptr; ++i) world->RunFrame(FRAME);
    ui->Init(contexts);
    return *ui;
}

void DungeonScreenTest::Run(float seconds) {
    // Rounded, because 0.6 ÷ (1 ÷ 60) may come out just below 36 in floats and truncation would
    // then lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) {
        if (ui != nullptr) ui->OnUpdate();
        world->RunFrame(FRAME);
        // Events are delivered after the world's frame, so a state changed by a touch in this
        // frame reaches its listeners before Run goes on.
        globalEvents.Execute();
        progressEvents.Execute();
    }
}

void DungeonScreenTest::Tap(std::string_view path) {
    engine::Selectable* control = engine::Controls::Find(*world, path);
    // A missing control fails the test, but the assertion only leaves this function; the lines
    // after the Tap still run.
    ASSERT_NE(control, nullptr) << path;
    TapAt(control->gameObject().Get<engine::UiRect>()->ScreenCenter());
}

void DungeonScreenTest::TapAt(engine::Vec2 pixels) {
    // Press and release each get their own frame, so one tap takes two.
    touches.Down(0, pixels);
    Frame();
    touches.Up(0, pixels);
    Frame();
}

bool DungeonScreenTest::Reaches(std::string_view path) {
    for (const engine::ControlInfo& info : engine::Controls::Reachable(*world)) {
        if (info.path == path) return true;
    }
    return false;
}

void DungeonScreenTest::Coef(ABCoefType type, float value) {
    // An existing coefficient of the type is overwritten and empty entries are skipped, so a type
    // set through here is listed once.
    for (std::optional<LibAbCoef>& coef : *group.coefs) {
        if (coef && coef->type == type) {
            coef->def = value;
            return;
        }
    }
    LibAbCoef coef;
    coef.type = type;
    coef.def = value;
    group.coefs->emplace_back(coef);
}

LibUpgrade& DungeonScreenTest::AddUpgrade(int id, UpgradeSourceType source, int unlockDungeon) {
    // Makes an optional that already holds a default record, inside the vector, so the reference
    // returned is to the stored record itself.
    LibUpgrade& upgrade = library->upgrades->emplace_back(std::in_place).value();
    upgrade.id = id;
    upgrade.name = "Upgrade" + std::to_string(id);
    upgrade.weight = 1;
    upgrade.tutorialWeight = 1;
    upgrade.maxCount = 1;
    upgrade.source = source;
    upgrade.unlockDungeon = unlockDungeon;
    upgrade.title = StringHash("str_upgrade_" + std::to_string(id));
    upgrade.description = StringHash("str_upgrade_" + std::to_string(id) + "_description");
    upgrade.icon = StringHash("upgrade_" + std::to_string(id));
    upgrade.background = StringHash("frame_" + std::to_string(id));
    // The upgrade also joins the pool of the current run; AddItem, in contrast, only fills the
    // library.
    contexts.progress().dungeonProgress()->upgradesPool.push_back(&upgrade);
    return upgrade;
}

LibItem& DungeonScreenTest::AddItem(int id, ItemType type) {
    LibItem& item = library->items->emplace_back(std::in_place).value();
    item.id = id;
    item.type = type;
    return item;
}

std::vector<std::string> DungeonScreenTest::Events(std::string_view name) const {
    std::vector<std::string> found;
    // The closing space keeps a name from matching a longer one that begins with it. A line that
    // ends right after the name is not found either.
    const std::string prefix = "product event " + std::string(name) + " ";
    for (const std::string& line : journal) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

}  // namespace dungeon_testing
