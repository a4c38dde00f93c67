// Each condition and each step type of the tutorial script, as their tables say.

#include "app/TutorialFixture.h"

namespace tutorial_testing {
namespace {

TEST_F(TutorialSystemTest, ConditionsHoldAsTheTableSays) {
    using C = ConditionType;
    // One row of the table: arrange puts the contexts into a state and may be empty, and condition
    // is then checked once against holds.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        LibCondition condition;
        bool holds;
    };
    auto runs = [](int n) { return [n] { profile().dungeons()->runs = n; }; };
    // Without a delay the hero is alive, with 0.5 it is still falling, and with 0 it has fallen;
    // only the last one satisfies PLAYER_DEATH.
    auto hero = [](std::optional<float> deathDelay) {
        return [deathDelay] {
            GameEntity& entity = contexts().game().CreateEntity();
            entity.AddPlayer(PlayerData{});
            if (deathDelay) entity.AddDeath(*deathDelay);
        };
    };
    // The level is the middle argument. Cases that do not call this have no level component at
    // all, which differs from having level 0.
    auto level = [](int n) { return [n] { contexts().progress().ReplaceUpgradeLevel(0, n, 0); }; };
    // Sets both values because the tab condition depends on both: the Equipment tab counts in the
    // main menu, but not while the scene is the dungeon.
    auto menuTab = [](SceneState scene, MainMenuTab tab) {
        return [scene, tab] {
            global().ReplaceSceneState(scene);
            global().ReplaceMainMenuTab(tab);
        };
    };
    // Several rows pin down odd input. An unknown condition type (99) or comparison (7) is false
    // and does not throw, even though the runs do equal the value. A fractional value is cut and
    // not rounded: 1.9 becomes 1 and matches one run. Without a run, "level at least 0" is false,
    // because a missing level is not read as zero.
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
             // The wanted id 7 is second in the list, so looking at the first entry alone would
             // not pass.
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
        // Reloads the profile, which undoes the profile changes of the previous row. Global state
        // stays, so the rows that test the scene or the tab set it themselves, and the "no
        // highlight tapped" row has to stand before the one that sets the flag.
        Restart();
        contexts().game().DestroyAllEntities();
        // Restart does not touch the progress context, and the level must go so that the "no run"
        // row finds none. The check is there because few rows set it.
        if (contexts().progress().hasUpgradeLevel()) contexts().progress().RemoveUpgradeLevel();
        if (c.arrange) c.arrange();
        EXPECT_EQ(system->CheckCondition(c.condition), c.holds) << c.what;
    }
}

TEST_F(TutorialSystemTest, WaitConditionsConsumeTheirFlagsEvenWhenAnEarlierPartHeld) {
    global().isTutorialHighlightEnd(true);
    global().isTutorialRewardTake(true);
    // Both parts are true at first, and the first alone would decide the OR. If checking stopped
    // there, the reward flag would survive and make the second check true as well.
    const LibCondition either = Cond(ConditionType::LOGIC_OR, {},
                                     {Cond(ConditionType::HIGHLIGHT_WAIT), Cond(ConditionType::REWARD_WAIT)});
    EXPECT_TRUE(system->CheckCondition(either));
    EXPECT_FALSE(global().isTutorialHighlightEnd());
    EXPECT_FALSE(global().isTutorialRewardTake());
    EXPECT_FALSE(system->CheckCondition(either)) << "each tap is seen once";

    // A flag nobody waits for lives until the end of the frame that saw it.
    global().isTutorialRewardTake(true);
    global().isTutorialNextStep(true);
    // The library has no tutorial in this test, so no condition takes the flags; the frame itself
    // has to clear them.
    Frame();
    EXPECT_FALSE(global().isTutorialRewardTake());
    EXPECT_FALSE(global().isTutorialNextStep());
}

TEST_F(TutorialSystemTest, EachStepTypeActsAsTheTableSays) {
    using T = TutorialStepType;
    // The step is a function because the loop builds it twice, once for the tutorial and once for
    // its name. arrange is optional and has a default, so most rows leave it out.
    struct Case {
        const char* what;
        std::function<LibTutorialStep()> step;
        std::function<void()> check;
        std::function<void()> arrange = {};
    };
    // The three entries cover an item that stacks, one that does not, and an id the library lacks.
    // The last one must neither stop the others nor show up in the popup.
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
             // The profile starts with 50 gold, and 30.7 is cut to 30, which makes 80.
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
             // Renamed because the recorder keeps the events of all rows: a second step called
             // "loot" would bring that count to 2.
             step.name = "reward";
             step.intParameters = std::vector<int>{StringHash("header"), StringHash("body")};
             return step;
         },
         [this] {
             EXPECT_TRUE(screens.reward->gameObject().activeSelf());
             EXPECT_EQ(screens.reward->goldText->text, "40");
             // Three scrolls share one cell, two axes take one each, and the unknown item 999
             // takes none: 1 + 2 + 0 = 3.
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
             // The path matches nothing, so no highlight opens. The checks at the end of the loop
             // still expect the tutorial to be completed, so a missing control does not hold up
             // the script.
             LibTutorialStep step = Step("nowhere", T::HIGHLIGHT);
             step.stringParameters = std::vector<LibString>{"Tabs/Nowhere"};
             return step;
         },
         [this] { EXPECT_FALSE(screens.highlight->gameObject().activeSelf()); }},
    };
    // Loaded once for all rows, since Restart leaves the scene record and the scene state in
    // place. The highlight row needs this screen to find its control.
    LoadMenu();
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous system still borrows these records, so it must not run again before Restart
        // replaces it.
        library->tutorials->clear();
        AddTutorial(++id, {c.step()});
        // Without the file, Restart begins with a new profile: 50 gold, an empty bag and no
        // completed tutorial. A save left by the previous row could otherwise change the expected
        // sums.
        saveFile.Delete();
        Restart();
        global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
        // Restart does not reset global state. This has to come before arrange, which would
        // otherwise have its own pause undone.
        global().isTimePause(false);
        if (c.arrange) c.arrange();
        // Hides what an earlier row may have opened, so that the visibility checks speak for this
        // row alone.
        screens.highlight->gameObject().SetActive(false);
        screens.reward->gameObject().SetActive(false);

        // Execute runs alone, without Cleanup or a world frame, so check sees exactly what the
        // step did at once.
        system->Execute();
        c.check();
        EXPECT_EQ(completed(), std::vector<int>{id}) << "a step that acts hands over at once";
        // The recorder is not cleared between rows, so a count of 1 holds only while each row's
        // step has a name of its own.
        EXPECT_EQ(Count("Tutorial step " + *c.step().name), 1);
    }
}

}  // namespace
}  // namespace tutorial_testing
