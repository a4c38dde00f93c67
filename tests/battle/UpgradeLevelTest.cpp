/*
 * Drives UpgradeLevelSystem by hand: a test sets experience, level and owed choices with Run,
 * picks the level state, calls Execute and reads the results. One Execute may gain several levels,
 * each healing the hero, but opens one choice at most by switching the state to UPGRADE. Tests
 * return to BATTLE themselves to stand for a choice made.
 */
#include "RunFixture.h"
#include "battle/upgrades/UpgradeLevelSystem.h"

namespace {

/// Levels need 10 and then 20 experience; the cap is level 3. The level-up heal is 20.
class UpgradeLevelTest : public RunFixture {
protected:
    UpgradeLevelTest() {
        // The entry at index n is the need for leaving level n: 10 at level 1, 20 at level 2.
        library->player->levelExps = std::vector<int>{0, 10, 20};
        library->player->maxLevel = 3;
        hero->ReplaceHealth(50.f, 100.f);
    }
    void Run(int experience, int level, int upgrades = 0) {
        progress.ReplaceUpgradeLevel(experience, level, upgrades);
    }
    // Read anew on each call, since the component can be replaced and a kept reference would then
    // be stale.
    const UpgradeLevelComponent& Level() { return *progress.upgradeLevel(); }
    ::LevelState State() { return global.levelState()->value; }

    UpgradeLevelSystem system{contexts};
};

}  // namespace

TEST_F(UpgradeLevelTest, ExperienceBeyondTheNeedGivesALevelAndOpensItsChoice) {
    // 25 - 10 leaves 15, short of the 20 that level 3 needs, so one level is gained.
    Run(25, 1);
    system.Execute();
    EXPECT_EQ(Level().level, 2);
    EXPECT_EQ(Level().experience, 15);
    EXPECT_EQ(Level().upgrades, 0);  // owed, and opened at once
    EXPECT_EQ(State(), LevelState::UPGRADE);
    EXPECT_EQ(hero->health()->current, 70);
}

TEST_F(UpgradeLevelTest, ExperienceEqualToTheNeedIsNotEnough) {
    Run(10, 1);
    const UpgradeLevelComponent* before = progress.upgradeLevel();
    system.Execute();
    EXPECT_EQ(progress.upgradeLevel(), before);  // nothing gained: not even replaced
    EXPECT_EQ(Level().level, 1);
    EXPECT_EQ(State(), LevelState::BATTLE);
}

TEST_F(UpgradeLevelTest, OneOwedChoiceOpensAFrameAndOnlyInBattle) {
    Run(31, 1);  // 10 for level 2, 20 for level 3, 1 left over at the cap
    system.Execute();
    EXPECT_EQ(Level().level, 3);
    EXPECT_EQ(Level().experience, 1);
    EXPECT_EQ(Level().upgrades, 1);
    EXPECT_EQ(State(), LevelState::UPGRADE);

    system.Execute();  // the choice is open: nothing happens
    EXPECT_EQ(Level().upgrades, 1);
    LevelState(LevelState::BATTLE);  // chosen
    system.Execute();
    EXPECT_EQ(Level().upgrades, 0);
    EXPECT_EQ(State(), LevelState::UPGRADE);
    EXPECT_EQ(hero->health()->current, 90);  // healed for each

    progress.upgradeLevel()->experience = 500;  // at the cap experience piles up
    LevelState(LevelState::BATTLE);
    system.Execute();
    EXPECT_EQ(Level().level, 3);
    EXPECT_EQ(Level().experience, 500);
    EXPECT_EQ(State(), LevelState::BATTLE);
}

TEST_F(UpgradeLevelTest, LevelsAreAlsoGainedWhilePausedButNotOutsideARoomsBattle) {
    Run(25, 1);
    LevelState(LevelState::PAUSE);
    system.Execute();
    EXPECT_EQ(Level().level, 2);
    EXPECT_EQ(State(), LevelState::UPGRADE);

    Run(25, 1);
    LevelState(LevelState::POST_BATTLE);
    system.Execute();
    EXPECT_EQ(Level().level, 1);
    LevelState(LevelState::BATTLE);
    // Experience 25 at level 1 still stands from the last Run, so only the missing room holds the
    // level back.
    game.RemoveLevel();
    system.Execute();
    EXPECT_EQ(Level().level, 1);
}

TEST_F(UpgradeLevelTest, TheAbGroupCanLowerTheCap) {
    LibAbCoef cap;
    cap.type = ABCoefType::PLAYER_MAX_LEVEL;
    cap.def = 2.9f;  // truncated: level 2
    LibAbGroup group;
    group.coefs.emplace();
    group.coefs->emplace_back(cap);
    profile.SetAb(1, &group);

    // 100 - 10 leaves 90, which would pay for level 3 too; the lowered cap stops it.
    Run(100, 1);
    system.Execute();
    EXPECT_EQ(Level().level, 2);
    EXPECT_EQ(Level().experience, 90);
    EXPECT_EQ(Level().upgrades, 0);

    // The profile sees this change through its pointer to the group. BATTLE is set again because
    // the first Execute left the state at UPGRADE.
    group.coefs->front()->def = 9;  // above the library's cap of 3, which holds
    LevelState(LevelState::BATTLE);
    system.Execute();
    EXPECT_EQ(Level().level, 3);
}
