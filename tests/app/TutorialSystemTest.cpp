// The tutorial script's order and its life across restarts: one tutorial at a time, skipped ones
// pending again, the attribution of the last one, the A/B group without tutorials, and a scripted
// tutorial that holds the save file back until its last step.

#include "app/TutorialFixture.h"

namespace tutorial_testing {
namespace {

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
}  // namespace tutorial_testing
