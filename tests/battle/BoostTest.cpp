/*
 * Checks the run's speed ramp, boost gauge and rage by setting a component, running one or more
 * steps and comparing the result with hand-worked numbers. In the ramp and the gauge a target
 * moves first and the shown value then closes a quarter of the gap each frame (5 * 0.05 s). Tests
 * therefore set both values of a pair.
 */
#include "RunFixture.h"
#include "battle/upgrades/BoostSystem.h"
#include "battle/upgrades/RageExtension.h"

namespace {

const engine::Vec2 UP{0, 1};
const engine::Vec2 DOWN{0, -1};

class BoostTest : public RunFixture {
protected:
    BoostTest() {
        library->boost->progressSpeed = 0.5f;
        library->boost->directionDown = 0.5f;
        progress.ReplaceBoost(UP, 0.f, 0.f, 1.f, 1.f);
    }
    const BoostComponent& Boost() { return *progress.boost(); }
    void SetBoost(float value, float to, float speed, float speedTo) {
        progress.ReplaceBoost(Boost().direction, value, to, speed, speedTo);
    }
    void Walk(engine::Vec2 direction) { hero->ReplaceDirection(direction); }

    BoostSystem system{contexts};
};

}  // namespace

TEST_F(BoostTest, WalkingStraightFillsTheSpeedRampWithTheSpeedLaggingBehind) {
    // The target gains 0.5 * 0.05 = 0.025 a frame, so 0.4 reaches 1 in 24 frames. The speed's gap
    // settles near 0.075, which leaves it at about 0.925.
    SetBoost(0, 0, 0.4f, 0.4f);
    for (int frame = 1; frame < 24; ++frame) {
        system.Execute();
        EXPECT_LT(Boost().speedTo, 1.f);
        EXPECT_LT(Boost().speed, Boost().speedTo);
    }
    system.Execute();  // 24 frames of 0.05 s: 1.2 s
    EXPECT_NEAR(Boost().speedTo, 1.f, 1e-5f);
    EXPECT_LT(Boost().speed, 0.95f);
    for (int frame = 0; frame < 10; ++frame) system.Execute();
    EXPECT_EQ(Boost().speedTo, 1.f);  // held at the top
    EXPECT_EQ(Boost().direction, UP);
}

TEST_F(BoostTest, TurningCutsTheRampTargetByHowFarTheHeroTurned) {
    struct Case {
        engine::Vec2 walk;
        float directionDown;
        float expectedShare;  // of the grown target
    };
    // The share is 1 - directionDown * distance between the old and new directions. Up to down is
    // 2 apart, so 0.25 leaves half: 0.525 becomes 0.2625 and the speed drops from 0.5 to about
    // 0.44.
    const float grown = 0.5f + 0.5f * FRAME;
    for (const Case& c : {Case{DOWN, 0.5f, 0}, Case{DOWN, 0.25f, 0.5f},
                          Case{{1, 0}, 0.25f, 1 - 0.25f * 1.41421356f}, Case{{0, 0}, 0.25f, 0.75f}}) {
        library->boost->directionDown = c.directionDown;
        progress.ReplaceBoost(UP, 0.f, 0.f, 0.5f, 0.5f);
        Walk(c.walk);
        system.Execute();
        EXPECT_NEAR(Boost().speedTo, grown * c.expectedShare, 1e-5f) << c.walk.x << "," << c.walk.y;
        EXPECT_NEAR(Boost().speed, 0.5f + (Boost().speedTo - 0.5f) * 5 * FRAME, 1e-5f);
    }
}

TEST_F(BoostTest, AKnockBackCountsAsWalkingDirection) {
    Walk({1, 0});
    // Had the sideways walk counted alone, the target would fall to about 0.29.
    hero->ReplaceBounceDirection(engine::Vec2(-1, 1));  // together: straight up
    system.Execute();
    EXPECT_NEAR(Boost().direction.x, 0, 1e-6f);
    EXPECT_NEAR(Boost().direction.y, 1, 1e-6f);
    EXPECT_NEAR(Boost().speedTo, 1.f, 1e-6f);
}

TEST_F(BoostTest, TheBoostGaugeFollowsItsTargetOnlyWithTheBoostAbility) {
    SetBoost(0.3f, 0.7f, 1, 1);
    system.Execute();
    EXPECT_EQ(Boost().value, 0);  // kills and hits add to `to`, but without the ability it is reset
    EXPECT_EQ(Boost().to, 0);

    state->upgradeLogic()->value = UpgradeLogicType::BOOST;
    SetBoost(0.2f, 1.6f, 1, 1);
    system.Execute();
    EXPECT_EQ(Boost().to, 1.f);  // the target is kept within the gauge
    // Gives 0.4; chasing the unclamped 1.6 would give 0.55.
    EXPECT_NEAR(Boost().value, 0.2f + 0.8f * 5 * FRAME, 1e-6f);
}

TEST_F(BoostTest, GaugesStandStillOutsideBattleAndWithoutARoom) {
    SetBoost(0.3f, 0.7f, 0.2f, 0.4f);
    const BoostComponent* before = progress.boost();
    // The fixture's LevelState function hides the type of that name, hence the leading colons.
    for (::LevelState other : {LevelState::PAUSE, LevelState::UPGRADE, LevelState::POST_BATTLE}) {
        LevelState(other);
        system.Execute();
        EXPECT_EQ(progress.boost(), before) << static_cast<int>(other);  // not even replaced
    }
    // Back in battle, so the missing room is the only thing left to stop the system.
    LevelState(LevelState::BATTLE);
    game.RemoveLevel();
    system.Execute();
    EXPECT_EQ(progress.boost(), before);
}

TEST_F(BoostTest, RageGrowsWithKillsUpToFull) {
    library->rage->killRage = 0.1f;
    progress.ReplaceRage(0.95f);
    RageExtension::AddEnemyKillRage(progress, game, *library);
    EXPECT_EQ(progress.rage()->value, 1.f);
    RageExtension::AddEnemyKillRage(progress, game, *library);
    EXPECT_EQ(progress.rage()->value, 1.f);
    // 1 - 3 is held at 0, as 0.95 + 0.1 was held at 1.
    RageExtension::AddRage(progress, *library, -3);
    EXPECT_EQ(progress.rage()->value, 0.f);
}
