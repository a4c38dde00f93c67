// The tutorial script over a world without a window: the boot screen's highlight and reward
// popup, one loaded menu screen, a save file in a fresh folder and a recording analytics.

#include "app/TutorialSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"
#include "widgets/RewardPopup.h"
#include "widgets/SceneController.h"
#include "widgets/TutorialUI.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float POPUP_FADES = 1.0f;  // real seconds by which any popup has opened or closed
constexpr int SCROLL = 501;
constexpr int AXE = 101;
constexpr const char* EQUIPMENT_TAB = "Tabs/Equipment";

class StubController final : public SceneController {};

/// Product events by name, and attribution tokens as "token:xxxxxx", in order.
class Recorder final : public IProductAnalytics, public IEventAttribution {
public:
    std::vector<std::string> calls;

    void Initialize(const Options&) override {}
    void LogEvent(std::string_view name, const PropertyMap* properties) override {
        std::string line(name);
        if (properties != nullptr) {
            if (const PropertyValue* step = FindProperty(*properties, "Step"))
                line += " " + std::get<std::string>(step->value());
        }
        calls.push_back(line);
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserProperties(const PropertyMap&) override {}
    void LogRevenue(std::string_view, int, double) override {}
    void TrackEvent(std::string_view token) override { calls.push_back("token:" + std::string(token)); }
    void TrackRevenue(std::string_view, double, std::string_view, std::string_view) override {}
};

LibCondition Cond(ConditionType type, std::vector<float> parameters = {},
                  std::vector<LibCondition> parts = {}) {
    LibCondition condition;
    condition.type = type;
    condition.parameters = std::move(parameters);
    condition.conditions.emplace();
    for (LibCondition& part : parts) condition.conditions->emplace_back(std::move(part));
    return condition;
}
LibCondition Always() {
    return Cond(ConditionType::ALWAYS);
}
LibCondition Never() {
    return Cond(ConditionType::NEVER);
}
LibCondition Compared(ConditionType type, int value, CmpType compare) {
    return Cond(type, {float(value), float(static_cast<int>(compare))});
}

LibTutorialStep Step(std::string name, TutorialStepType type, LibCondition condition = Always(),
                     LibCondition skip = Never()) {
    LibTutorialStep step;
    step.name = std::move(name);
    step.type = type;
    step.condition = std::move(condition);
    step.skipCondition = std::move(skip);
    return step;
}
LibTutorialStep WithNumber(LibTutorialStep step, float value) {
    step.parameters = std::vector<float>{value};
    return step;
}

class TutorialSystemTest : public ::testing::Test {
protected:
    TutorialSystemTest() : folder(FreshFolder()), saveFile(folder) {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        world.LoadBootScene("Boot");
        engine::Ui::Of(world).Screen({540, 960}, {0, 0, 540, 960});
        engine::GameObject& services = world.bootScene().CreateRoot("Services");
        analytics = &services.AddBehaviour<AnalyticsManager>();
        analytics->services.product = &recorder;
        analytics->services.attribution = &recorder;
        engine::GameObject& boot = engine::CreateCanvas(world.bootScene(), "Boot", 100).gameObject();
        screens.highlight = &TutorialUI::Build(boot);
        screens.reward = &RewardPopup::Build(boot, nullptr, nullptr);

        library->globals.emplace().startGold = 50;
        library->player.emplace();
        library->player->defWeapon = library->player->defArmor = library->player->defRing =
            library->player->defBoots = -1;
        library->items->emplace_back(std::in_place, Item(SCROLL, ItemType::SCROLL));
        library->items->emplace_back(std::in_place, Item(AXE, ItemType::WEAPON));
        library->tutorials->reserve(8);  // the system borrows the records
        global().ReplaceLibrary(std::shared_ptr<const LibraryData>(library));
        global().ReplaceSceneState(SceneState::NONE);
        global().ReplaceMainMenuTab(MainMenuTab::None);
        global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
        Restart();
    }
    ~TutorialSystemTest() override {
        system.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static std::filesystem::path FreshFolder() {
        static int made = 0;
        auto folder = std::filesystem::temp_directory_path() /
                      ("cinderdeep-tutorial-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    static LibItem Item(int id, ItemType type) {
        LibItem item;
        item.id = id;
        item.type = type;
        return item;
    }
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GlobalContext& global() { return contexts().global(); }
    static ProfileContext& profile() { return contexts().profile(); }

    /// The program starts again: the profile as the file holds it, and a new system.
    void Restart() {
        profile().DestroyAllEntities();
        profile().ReplaceSaveEnabled(0);
        SaveExtensions::Load(profile(), *library, saveFile, clock);
        system = std::make_unique<TutorialSystem>(contexts(), saveFile, screens);
        system->Initialize();
    }

    const LibTutorial& AddTutorial(int id, std::vector<LibTutorialStep> steps,
                                   LibCondition condition = Always(), LibCondition skip = Never()) {
        LibTutorial tutorial;
        tutorial.id = id;
        tutorial.name = "tutorial " + std::to_string(id);
        for (LibTutorialStep& step : steps) tutorial.steps->emplace_back(std::move(step));
        tutorial.condition = std::move(condition);
        tutorial.skipCondition = std::move(skip);
        return *library->tutorials->emplace_back(std::move(tutorial));
    }

    void Frame() {
        system->Execute();
        system->Cleanup();
        world.RunFrame(FRAME);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) Frame();
    }

    /// A loaded main menu whose screen holds the equipment tab, recorded in the Global scene group.
    engine::Button& LoadMenu() {
        engine::Button* tab = nullptr;
        world.RegisterScene("MainMenu", [&](engine::Scene& scene) {
            engine::GameObject& screen = engine::CreateCanvas(scene, "MainMenu").gameObject();
            scene.controller(&screen.AddBehaviour<StubController>());
            engine::UiRect& tabs = engine::CreateElement(screen, "Tabs");
            engine::UiRect& rect = engine::CreateElement(tabs.gameObject(), "Equipment");
            rect.Place({0.0f, 0.0f}, {200.0f, 860.0f}, {180.0f, 100.0f});
            tab = &rect.gameObject().AddBehaviour<engine::Button>();
        });
        world.LoadSceneAsync("MainMenu");
        for (int i = 0; i < 3 && tab == nullptr; ++i) world.RunFrame(FRAME);
        auto* controller = static_cast<StubController*>(world.FindScene("MainMenu")->controller());
        global().CreateEntity().AddScene("MainMenu", SceneState::MAIN_MENU, controller,
                                         SceneLoadState::LOADED);
        global().ReplaceSceneState(SceneState::MAIN_MENU);
        return *tab;
    }

    std::vector<int> completed() { return profile().tutorial()->completedTutorials; }
    int saveEnabled() { return profile().saveEnabled()->value; }
    int Count(const std::string& call) { return int(std::ranges::count(recorder.calls, call)); }

    std::filesystem::path folder;
    SaveFile saveFile;
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    Recorder recorder;
    AnalyticsManager* analytics = nullptr;
    TutorialScreens screens;
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    std::unique_ptr<TutorialSystem> system;
};

TEST_F(TutorialSystemTest, ConditionsHoldAsTheTableSays) {
    using C = ConditionType;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        LibCondition condition;
        bool holds;
    };
    auto runs = [](int n) { return [n] { profile().dungeons()->runs = n; }; };
    auto hero = [](std::optional<float> deathDelay) {
        return [deathDelay] {
            GameEntity& entity = contexts().game().CreateEntity();
            entity.AddPlayer(PlayerData{});
            if (deathDelay) entity.AddDeath(*deathDelay);
        };
    };
    auto level = [](int n) { return [n] { contexts().progress().ReplaceUpgradeLevel(0, n, 0); }; };
    auto menuTab = [](SceneState scene, MainMenuTab tab) {
        return [scene, tab] {
            global().ReplaceSceneState(scene);
            global().ReplaceMainMenuTab(tab);
        };
    };
    const std::vector<Case> cases = {
        {"always", {}, Always(), true},
        {"never", {}, Never(), false},
        {"a type the game does not know", {}, Cond(static_cast<C>(99)), false},
        {"the scene it names", [] { global().ReplaceSceneState(SceneState::DUNGEON); }, Cond(C::SCENE, {2}),
         true},
        {"another scene", [] { global().ReplaceSceneState(SceneState::START); }, Cond(C::SCENE, {2}), false},
        {"runs equal", runs(1), Compared(C::RUN_NUM, 1, CmpType::EQUAL), true},
        {"runs not equal", runs(2), Compared(C::RUN_NUM, 1, CmpType::EQUAL), false},
        {"runs less", runs(0), Compared(C::RUN_NUM, 1, CmpType::LESS), true},
        {"runs not less", runs(1), Compared(C::RUN_NUM, 1, CmpType::LESS), false},
        {"runs less or equal", runs(1), Compared(C::RUN_NUM, 1, CmpType::LESS_EQUAL), true},
        {"runs greater", runs(2), Compared(C::RUN_NUM, 1, CmpType::GREAT), true},
        {"runs not greater", runs(1), Compared(C::RUN_NUM, 1, CmpType::GREAT), false},
        {"runs at least", runs(1), Compared(C::RUN_NUM, 1, CmpType::GREAT_EQUAL), true},
        {"an unknown comparison", runs(1), Cond(C::RUN_NUM, {1, 7}), false},
        {"the value's integer part", runs(1), Cond(C::RUN_NUM, {1.9f, 0}), true},
        {"dungeon progress", [] { profile().dungeons()->progress = 2; },
         Compared(C::DUNGEON_INDEX, 2, CmpType::GREAT_EQUAL), true},
        {"no hero has died", {}, Cond(C::PLAYER_DEATH), false},
        {"a living hero", hero(std::nullopt), Cond(C::PLAYER_DEATH), false},
        {"a hero still falling", hero(0.5f), Cond(C::PLAYER_DEATH), false},
        {"a hero who has fallen", hero(0.0f), Cond(C::PLAYER_DEATH), true},
        {"no run, no level", {}, Compared(C::PLAYER_LEVEL_UP, 0, CmpType::GREAT_EQUAL), false},
        {"the run's level", level(3), Compared(C::PLAYER_LEVEL_UP, 2, CmpType::GREAT), true},
        {"an item's highest level", [] { profile().tutorial()->itemMaxLevel = 2; },
         Compared(C::ITEM_MAX_LEVEL, 2, CmpType::GREAT_EQUAL), true},
        {"a talent's highest level", [] { profile().tutorial()->talentMaxLevel = 1; },
         Compared(C::TALENT_MAX_LEVEL, 2, CmpType::GREAT_EQUAL), false},
        {"a completed tutorial",
         [] {
             profile().tutorial()->completedTutorials = {4, 7};
         },
         Cond(C::TUTORIAL_COMPLETED, {7}), true},
        {"a tutorial not completed", [] { profile().tutorial()->completedTutorials = {4}; },
         Cond(C::TUTORIAL_COMPLETED, {7}), false},
        {"the menu's tab", menuTab(SceneState::MAIN_MENU, MainMenuTab::Equipment),
         Cond(C::MAIN_MENU_TAB, {2}), true},
        {"another tab", menuTab(SceneState::MAIN_MENU, MainMenuTab::World), Cond(C::MAIN_MENU_TAB, {2}),
         false},
        {"the tab, left for a run", menuTab(SceneState::DUNGEON, MainMenuTab::Equipment),
         Cond(C::MAIN_MENU_TAB, {2}), false},
        {"all of", {}, Cond(C::LOGIC_AND, {}, {Always(), Always()}), true},
        {"not all of", {}, Cond(C::LOGIC_AND, {}, {Always(), Never()}), false},
        {"any of", {}, Cond(C::LOGIC_OR, {}, {Never(), Always()}), true},
        {"none of", {}, Cond(C::LOGIC_OR, {}, {Never(), Never()}), false},
        {"nested", {}, Cond(C::LOGIC_AND, {}, {Always(), Cond(C::LOGIC_OR, {}, {Never(), Always()})}), true},
        {"no highlight tapped", {}, Cond(C::HIGHLIGHT_WAIT), false},
        {"the highlight tapped", [] { global().isTutorialHighlightEnd(true); }, Cond(C::HIGHLIGHT_WAIT),
         true},
        {"the reward taken", [] { global().isTutorialRewardTake(true); }, Cond(C::REWARD_WAIT), true},
    };
    for (const Case& c : cases) {
        Restart();
        contexts().game().DestroyAllEntities();
        if (contexts().progress().hasUpgradeLevel()) contexts().progress().RemoveUpgradeLevel();
        if (c.arrange) c.arrange();
        EXPECT_EQ(system->CheckCondition(c.condition), c.holds) << c.what;
    }
}

TEST_F(TutorialSystemTest, WaitConditionsConsumeTheirFlagsEvenWhenAnEarlierPartHeld) {
    global().isTutorialHighlightEnd(true);
    global().isTutorialRewardTake(true);
    const LibCondition either = Cond(ConditionType::LOGIC_OR, {},
                                     {Cond(ConditionType::HIGHLIGHT_WAIT), Cond(ConditionType::REWARD_WAIT)});
    EXPECT_TRUE(system->CheckCondition(either));
    EXPECT_FALSE(global().isTutorialHighlightEnd());
    EXPECT_FALSE(global().isTutorialRewardTake());
    EXPECT_FALSE(system->CheckCondition(either)) << "each tap is seen once";

    // A flag nobody waits for lives until the end of the frame that saw it.
    global().isTutorialRewardTake(true);
    global().isTutorialNextStep(true);
    Frame();
    EXPECT_FALSE(global().isTutorialRewardTake());
    EXPECT_FALSE(global().isTutorialNextStep());
}

TEST_F(TutorialSystemTest, EachStepTypeActsAsTheTableSays) {
    using T = TutorialStepType;
    struct Case {
        const char* what;
        std::function<LibTutorialStep()> step;
        std::function<void()> check;
        std::function<void()> arrange = {};
    };
    auto loot = [](T type) {
        LibTutorialStep step = Step("loot", type);
        step.lootList.emplace();
        step.lootList->emplace_back(LibLoot{.itemId = SCROLL, .count = 3});
        step.lootList->emplace_back(LibLoot{.itemId = AXE, .count = 2});
        step.lootList->emplace_back(LibLoot{.itemId = 999, .count = 1});  // not in the library
        return step;
    };
    const std::vector<Case> cases = {
        {"gold, with the gold badge", [] { return WithNumber(Step("gold", T::GIVE_GOLD), 30.7f); },
         [] {
             EXPECT_EQ(profile().gold()->value, 80);
             EXPECT_EQ(global().badgeRefresh()->value, BadgeRefreshType::GOLD);
         }},
        {"free revives", [] { return WithNumber(Step("revive", T::GIVE_FREE_REVIVE), 2); },
         [] { EXPECT_EQ(profile().freeRevive()->value, 2); }},
        {"game time stopped", [] { return WithNumber(Step("pause", T::TIME_PAUSE), 1); },
         [] { EXPECT_TRUE(global().isTimePause()); }},
        {"game time let run", [] { return WithNumber(Step("resume", T::TIME_PAUSE), 0); },
         [] { EXPECT_FALSE(global().isTimePause()); }, [] { global().isTimePause(true); }},
        {"items into the bag", [&] { return loot(T::GIVE_LOOT); },
         [this] {
             EXPECT_EQ(ProfileExtensions::ItemCount(profile(), *library->GetItem(SCROLL)), 3);
             EXPECT_EQ(ProfileExtensions::ItemCount(profile(), *library->GetItem(AXE)), 2);
         }},
        {"a reward popup, which gives nothing until taken",
         [&] {
             LibTutorialStep step = WithNumber(loot(T::REWARD_POPUP), 40);
             step.name = "reward";
             step.intParameters = std::vector<int>{StringHash("header"), StringHash("body")};
             return step;
         },
         [this] {
             EXPECT_TRUE(screens.reward->gameObject().activeSelf());
             EXPECT_EQ(screens.reward->goldText->text, "40");
             EXPECT_EQ(screens.reward->cells().size(), 3u) << "two axes and one stack of scrolls";
             EXPECT_EQ(profile().gold()->value, 50);
         }},
        {"a highlight over the control",
         [] {
             LibTutorialStep step = Step("tab", T::HIGHLIGHT);
             step.stringParameters = std::vector<LibString>{EQUIPMENT_TAB};
             return step;
         },
         [this] {
             EXPECT_TRUE(screens.highlight->gameObject().activeSelf());
             ASSERT_NE(screens.highlight->target(), nullptr);
             EXPECT_EQ(screens.highlight->target()->gameObject().name(), "Equipment");
         }},
        {"a highlight of a control no screen has",
         [] {
             LibTutorialStep step = Step("nowhere", T::HIGHLIGHT);
             step.stringParameters = std::vector<LibString>{"Tabs/Nowhere"};
             return step;
         },
         [this] { EXPECT_FALSE(screens.highlight->gameObject().activeSelf()); }},
    };
    LoadMenu();
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library->tutorials->clear();
        AddTutorial(++id, {c.step()});
        saveFile.Delete();
        Restart();
        global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
        global().isTimePause(false);
        if (c.arrange) c.arrange();
        screens.highlight->gameObject().SetActive(false);
        screens.reward->gameObject().SetActive(false);

        system->Execute();
        c.check();
        EXPECT_EQ(completed(), std::vector<int>{id}) << "a step that acts hands over at once";
        EXPECT_EQ(Count("Tutorial step " + *c.step().name), 1);
    }
}

TEST_F(TutorialSystemTest, ATutorialWithoutStepsCompletesInTheFrameItStarts) {
    AddTutorial(3, {});
    Restart();
    const auto writes = saveFile.writes();
    Frame();
    EXPECT_EQ(saveEnabled(), 0);
    EXPECT_EQ(completed(), std::vector<int>{3});
    EXPECT_EQ(saveFile.writes(), writes + 1);
    EXPECT_EQ(system->currentTutorial(), nullptr);
    Restart();
    EXPECT_TRUE(system->pending().empty()) << "its completion is in the file";
}

TEST_F(TutorialSystemTest, OfTwoReadyTutorialsOnlyTheFirstStartsAndTheSecondFollowsIt) {
    AddTutorial(1, {Step("wait", TutorialStepType::GIVE_GOLD, Cond(ConditionType::REWARD_WAIT))});
    AddTutorial(2, {Step("wait", TutorialStepType::GIVE_GOLD, Cond(ConditionType::REWARD_WAIT))});
    Restart();
    Frame();
    ASSERT_NE(system->currentTutorial(), nullptr);
    EXPECT_EQ(system->currentTutorial()->id, 1);
    EXPECT_EQ(saveEnabled(), 1);

    global().isTutorialRewardTake(true);
    Frame();
    EXPECT_EQ(completed(), std::vector<int>{1});
    EXPECT_EQ(system->currentTutorial(), nullptr) << "the next one starts in a later frame";
    Frame();
    ASSERT_NE(system->currentTutorial(), nullptr);
    EXPECT_EQ(system->currentTutorial()->id, 2);
    EXPECT_EQ(saveEnabled(), 1);
}

TEST_F(TutorialSystemTest, ASkippedTutorialIsPendingAgainAfterARestart) {
    // Skipped while the player has run; the skip is tested before the start condition.
    AddTutorial(1, {}, Always(), Compared(ConditionType::RUN_NUM, 0, CmpType::GREAT));
    AddTutorial(2, {});
    Restart();
    profile().dungeons()->runs = 1;
    Frame();
    EXPECT_EQ(completed(), std::vector<int>{2});
    Frame();
    EXPECT_TRUE(system->pending().empty());
    EXPECT_EQ(Count("token:qe3rx8"), 1) << "sent by the completion that emptied the list";

    profile().dungeons()->runs = 0;
    SaveExtensions::Save(profile(), saveFile);
    Restart();
    ASSERT_EQ(system->pending().size(), 1u);
    Frame();
    EXPECT_EQ(completed(), (std::vector<int>{2, 1}));
    EXPECT_EQ(Count("token:qe3rx8"), 2);
}

TEST_F(TutorialSystemTest, DroppingTheLastPendingTutorialSendsNoAttribution) {
    AddTutorial(1, {});
    AddTutorial(2, {}, Never(), Always());
    Restart();
    Frame();
    Frame();
    EXPECT_EQ(completed(), std::vector<int>{1});
    EXPECT_TRUE(system->pending().empty());
    EXPECT_EQ(Count("token:qe3rx8"), 0);
}

TEST_F(TutorialSystemTest, AGroupWhoseTutorialValueIsZeroHasNoTutorials) {
    LibAbGroup& group = *library->ab.emplace().groups.emplace().emplace_back(std::in_place);
    group.id = 1;
    group.coefs.emplace().emplace_back(
        LibAbCoef{.type = ABCoefType::TUTORIAL, .def = 0.9f, .count = 0, .values = {}});
    AddTutorial(1, {});
    Restart();
    profile().ab()->group = &group;
    Seconds(0.1f);
    EXPECT_TRUE(completed().empty());

    group.coefs->front()->def = 1.0f;
    Frame();
    EXPECT_EQ(completed(), std::vector<int>{1});
}

// The menu's first visit, played through the boot screen: game time stops, the equipment tab is
// highlighted and pressed, gold and a reward popup follow, and the reward's take hands out free
// revives. Nothing reaches the file until the tutorial ends; then all of it does at once.
TEST_F(TutorialSystemTest, AScriptedTutorialBlocksSavingUntilItsLastStep) {
    using T = TutorialStepType;
    LibTutorialStep highlight = Step("tab", T::HIGHLIGHT);
    highlight.stringParameters = std::vector<LibString>{EQUIPMENT_TAB};
    LibTutorialStep reward =
        WithNumber(Step("reward", T::REWARD_POPUP, Cond(ConditionType::HIGHLIGHT_WAIT)), 25);
    reward.intParameters = std::vector<int>{StringHash("header"), StringHash("body")};
    reward.lootList.emplace().emplace_back(LibLoot{.itemId = SCROLL, .count = 2});
    // Passed over: the player is already on the equipment tab when the reward is taken.
    LibTutorialStep again =
        Step("tab again", T::HIGHLIGHT, Always(), Cond(ConditionType::MAIN_MENU_TAB, {2}));
    again.stringParameters = std::vector<LibString>{EQUIPMENT_TAB};
    AddTutorial(5,
                {WithNumber(Step("pause", T::TIME_PAUSE), 1), highlight, reward,
                 WithNumber(Step("revives", T::GIVE_FREE_REVIVE, Cond(ConditionType::REWARD_WAIT)), 1), again,
                 WithNumber(Step("resume", T::TIME_PAUSE), 0)},
                Cond(ConditionType::SCENE, {float(SceneState::MAIN_MENU)}));
    Restart();
    engine::Button& tab = LoadMenu();
    int tabClicks = 0;
    tab.onClick.AddListener([&] {
        ++tabClicks;
        global().ReplaceMainMenuTab(MainMenuTab::Equipment);
    });
    const auto writes = saveFile.writes();

    Frame();
    EXPECT_EQ(saveEnabled(), 1);
    EXPECT_TRUE(global().isTimePause());
    ASSERT_TRUE(screens.highlight->gameObject().activeSelf());
    Seconds(0.5f);
    EXPECT_EQ(system->currentStep()->name, "reward") << "waits for the tap";

    screens.highlight->button->Click();
    EXPECT_EQ(tabClicks, 1) << "the tap goes through to the tab";
    Seconds(POPUP_FADES);
    ASSERT_TRUE(screens.reward->gameObject().activeSelf());
    EXPECT_EQ(system->currentStep()->name, "revives");

    // A save asked for meanwhile (say by a screen) leaves the file alone.
    EXPECT_FALSE(SaveExtensions::Save(profile(), saveFile));
    EXPECT_EQ(saveFile.writes(), writes);

    screens.reward->takeButton->Click();
    Seconds(POPUP_FADES);
    EXPECT_FALSE(screens.reward->gameObject().activeSelf());
    EXPECT_EQ(system->currentTutorial(), nullptr);
    EXPECT_EQ(saveEnabled(), 0);
    EXPECT_FALSE(global().isTimePause());
    EXPECT_EQ(saveFile.writes(), writes + 1) << "one save, at the end";
    EXPECT_EQ(Count("Tutorial skip step tab again"), 1);

    Restart();
    EXPECT_EQ(profile().gold()->value, 75);
    EXPECT_EQ(ProfileExtensions::ItemCount(profile(), *library->GetItem(SCROLL)), 2);
    EXPECT_EQ(profile().freeRevive()->value, 1);
    EXPECT_EQ(completed(), std::vector<int>{5});
    EXPECT_TRUE(system->pending().empty());
}

}  // namespace
