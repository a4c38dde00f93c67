// The dungeon screen: the heads-up display's counters, the popup each level state opens, the
// pause popup's ways out, and the application pause.

#include "DungeonScreenFixture.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "engine/core/Pause.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "presentation/DungeonController.h"
#include "presentation/hud/GameHudController.h"
#include "presentation/popups/RunEndPopups.h"
#include "presentation/popups/UpgradePopups.h"
#include "presentation/views/Level.h"

namespace dungeon_testing {
namespace {

// The fill is the experience over the entry at the level's own number: 10 ÷ 20 = 0.5 at level 2
// and 60 ÷ 80 = 0.75 at level 4. A group maximum of 3.5 counts as 3, so level 3 is already the top
// and its 7 points no longer matter.
TEST_F(DungeonScreenTest, TheLevelShowsItsNumberAndShareOfTheThresholdAndIsFullAtTheTop) {
    struct Case {
        float abMax;
        int level;
        int experience;
        const char* text;
        float fill;
    };
    // The library's top is 5; the A/B group's may be lower. Thresholds: 0, 10, 20, 40, 80.
    const Case cases[] = {
        {10.0f, 2, 10, "Lv. 2", 0.5f},
        {10.0f, 4, 60, "Lv. 4", 0.75f},  // one below the top: the share of its threshold
        {10.0f, 5, 0, "MAX", 1.0f},      // the library's top
        {3.5f, 3, 7, "MAX", 1.0f},       // the group's top, truncated
    };
    Screen();
    GameLevelController& level = *ui->hudController->levelController;
    for (const Case& c : cases) {
        // Changing the coefficient raises no event. Replacing the level afterwards does, and the
        // frame delivers it, so the display reads both new values together.
        Coef(ABCoefType::PLAYER_MAX_LEVEL, c.abMax);
        contexts.progress().ReplaceUpgradeLevel(c.experience, c.level, 0);
        Frame();
        EXPECT_EQ(level.levelText->text, c.text) << c.level;
        EXPECT_FLOAT_EQ(level.progress->fillAmount, c.fill) << c.level;
    }
}

TEST_F(DungeonScreenTest, AGroupWithoutAMaxLevelShowsTheTopFromLevelOne) {
    // Cleared before the screen is built, because the display would not hear of a later change.
    // The run stands at level 1, which has to count as the top already.
    group.coefs->clear();
    Screen();
    EXPECT_EQ(ui->hudController->levelController->levelText->text, "MAX");
}

TEST_F(DungeonScreenTest, GoldIsAPlainDecimalAndTheBoostBarShowsOnlyWithTheBoostAbility) {
    Screen();
    contexts.progress().ReplaceGold(12345);
    Frame();
    EXPECT_EQ(ui->hudController->goldController->goldText->text, "12345");

    GameBoostController& boost = *ui->hudController->boostController;
    // The fixture's run starts with no ability, so the bar is hidden at first.
    EXPECT_FALSE(boost.gameObject().activeSelf());
    // The value is written in place, which announces nothing; the Init below makes the controller
    // read it again.
    contexts.progress().playerStateEntity()->upgradeLogic()->value = UpgradeLogicType::BOOST;
    boost.Init(contexts);
    contexts.progress().ReplaceBoost(engine::Vec2(0.0f), 0.25f, 1.0f, 0.0f, 0.0f);
    Frame();
    EXPECT_TRUE(boost.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(boost.progress->fillAmount, 0.25f);
}

TEST_F(DungeonScreenTest, TheBackKeyPausesAndThePopupContinuesOnlyOnceItHasFaded) {
    Screen();
    Tap("Hud/Back");
    EXPECT_EQ(state(), LevelState::PAUSE);
    // Lets the popup finish fading in, so that its buttons can be tapped next.
    Run(FADE);
    ASSERT_TRUE(ui->pauseController->isOpen());
    EXPECT_FALSE(Reaches("Hud/Back"));  // the popup's backdrop takes every touch

    Tap("Pause/Window/Continue");
    Tap("Pause/Window/Exit");  // ignored: the popup is already closing
    // The state changes only when the fade is over. Until then the run stays paused, although
    // Continue has been tapped.
    EXPECT_EQ(state(), LevelState::PAUSE);
    Run(FADE);
    // BATTLE and not END: the first tap decided, and the second left no trace.
    EXPECT_EQ(state(), LevelState::BATTLE);
    EXPECT_FALSE(ui->pauseController->isOpen());
}

TEST_F(DungeonScreenTest, ExitLeavesTheRunExceptInTheFirstLaunchsTutorialRun) {
    SetState(LevelState::PAUSE);
    Screen();
    Run(FADE);
    Tap("Pause/Window/Exit");
    Run(FADE);
    EXPECT_EQ(state(), LevelState::END);

    // Also written in place, so it has to come before the state change that opens the popup again
    // and makes it look.
    contexts.profile().tutorial()->firstStart = true;
    SetState(LevelState::PAUSE);
    Run(FADE);
    EXPECT_FALSE(ui->pauseController->exitButton->gameObject().activeSelf());
}

TEST_F(DungeonScreenTest, LeavingPauseAnotherWayClosesThePauseWithoutAStateOfItsOwn) {
    // Puts one upgrade into the run's pool for the upgrade popup opened further down.
    AddUpgrade(1, UpgradeSourceType::DUNGEON);
    SetState(LevelState::PAUSE);
    Screen();  // the state at creation opens its popup at once
    EXPECT_TRUE(ui->pauseController->isOpen());
    Run(FADE);

    SetState(LevelState::BATTLE);  // a drag of the joystick
    Run(FADE);
    EXPECT_FALSE(ui->pauseController->isOpen());
    EXPECT_EQ(state(), LevelState::BATTLE);

    SetState(LevelState::PAUSE);
    Run(FADE);
    // The telling case: if the closing pause popup set BATTLE as its Continue button does, it
    // would overwrite UPGRADE during the fade.
    SetState(LevelState::UPGRADE);  // a level-up found while paused
    Run(FADE);
    EXPECT_FALSE(ui->pauseController->isOpen());
    EXPECT_TRUE(ui->upgradeController->isOpen());
    EXPECT_EQ(state(), LevelState::UPGRADE);
}

TEST_F(DungeonScreenTest, ThePauseShowsRoundedStatsAndEveryTakeOfAnUpgrade) {
    const LibUpgrade& twice = AddUpgrade(1, UpgradeSourceType::DUNGEON);
    ProgressEntity& run = *contexts.progress().playerStateEntity();
    // 12.5 goes down to 12 and 99.5 up to 100, the even neighbour in both cases; rounding halves
    // up would give 13 for the first. The values are set before the popup opens, which is when
    // they are read.
    run.attackStat()->current = 12.5f;
    run.healthStat()->current = 99.5f;
    // The same record is listed twice on purpose: the grid must show two cells and not merge them
    // into one.
    run.upgrades()->list = {&twice, &twice};
    SetState(LevelState::PAUSE);
    Screen();
    Frame();
    GamePauseController& pause = *ui->pauseController;
    EXPECT_EQ(pause.statsText->text, "Attack: 12      Health: 100");  // halves to even
    EXPECT_EQ(pause.grid->childCount(), 2u);
}

TEST_F(DungeonScreenTest, AnApplicationPauseTurnsOnlyABattleIntoPause) {
    DungeonController* controller = nullptr;
    world->RegisterScene(
        "Dungeon", [&](engine::Scene& scene) { controller = &DungeonController::Build(scene, &pause); });
    // This scene builds its own interface, so Screen is not called here; ui stays null and Run
    // leaves out its update.
    world->LoadSceneAsync("Dungeon");
    Run(4 * FRAME);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(contexts.global().hasGame());
    EXPECT_EQ(contexts.global().game()->cameraController, controller->cameraController);
    EXPECT_TRUE(contexts.global().hasPrefabs());

    const std::pair<LevelState, LevelState> cases[] = {
        {LevelState::BATTLE, LevelState::PAUSE},    {LevelState::POST_BATTLE, LevelState::PAUSE},
        {LevelState::UPGRADE, LevelState::UPGRADE}, {LevelState::REVIVE, LevelState::REVIVE},
        {LevelState::START, LevelState::START},
    };
    for (auto [before, after] : cases) {
        contexts.global().ReplaceLevelState(before);
        // The pause acts at once: the state is checked without running a frame in between.
        pause.Set(true);
        EXPECT_EQ(state(), after) << static_cast<int>(before);
        // Also clears the flag, so that the next case starts unpaused.
        pause.Set(false);  // resuming changes nothing
        EXPECT_EQ(state(), after);
    }
}

TEST_F(DungeonScreenTest, TheSceneLendsTheRoomTemplateOfTheRunsDungeonAndTakesItAllAwayWithIt) {
    LibDungeon dungeon;
    dungeon.prefab = "Crypt";
    contexts.progress().dungeonProgress()->dungeon = &dungeon;
    // The last part of the path is the dungeon's prefab name. The template has to be registered
    // before the scene loads, since the scene looks it up while it is being set up.
    world->templates().Register("Prefabs/Levels/Crypt",
                                [](engine::GameObject& root) { root.AddBehaviour<Level>(); });
    // Without an application pause to listen to, the controller is given null.
    world->RegisterScene("Dungeon", [](engine::Scene& scene) { DungeonController::Build(scene, nullptr); });
    world->LoadSceneAsync("Dungeon");
    Run(4 * FRAME);
    GlobalContext& global = contexts.global();
    ASSERT_TRUE(global.hasGame() && global.hasPrefabs() && global.hasLevelPrefab());
    ASSERT_NE(global.levelPrefab()->prefab, nullptr);
    EXPECT_FALSE(global.levelPrefab()->prefab->gameObject().activeInHierarchy());  // read, never woken

    world->UnloadSceneAsync("Dungeon");
    Run(4 * FRAME);
    // False only if all three are gone, so a single one left behind fails the test.
    EXPECT_FALSE(global.hasGame() || global.hasPrefabs() || global.hasLevelPrefab());
    ProgressContext& progress = contexts.progress();
    EXPECT_FALSE(progress.hasBoost() || progress.hasGold() || progress.hasUpgradeLevel());
    // The counters of the run go with the scene, but the record of the dungeon itself outlives it.
    EXPECT_TRUE(progress.hasDungeonProgress());
}

}  // namespace
}  // namespace dungeon_testing
