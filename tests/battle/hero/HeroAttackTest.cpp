/*
 * Checks the hero's choice of target, the rhythm and content of his throws, and the marker shown
 * on his target. The fixture runs the hero's logic before his attack; the two marker tests add the
 * aim system after both, so the marker follows a change of target with a delay. Nearly all timings
 * come from the cooldown, which falls by one frame's time and wraps when it passes 0; tests that
 * want a throw at once set it to 0.0001.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/ActorFixture.h"
#include "battle/hero/AimSystem.h"
#include "battle/hero/PlayerAttackSystem.h"
#include "battle/hero/PlayerLogicSystem.h"
#include "library/EnemyRecords.h"

namespace battle::testing {
namespace {

class HeroAttackTest : public ActorTest {
protected:
    HeroAttackTest() {
        Add<PlayerLogicSystem>();
        Add<PlayerAttackSystem>(services);
        enemyRecord.size = 1.5f;
    }
    // Put together from components, not from a library record, and no system here runs an enemy's
    // steps, so it stays where it is put.
    GameEntity& Enemy(engine::Vec2 at) {
        GameEntity& enemy = game().CreateEntity();
        // Holds a pointer to the fixture's record, so all enemies of a test share it and its size
        // of 1.5.
        enemy.AddEnemy(EnemyData{&enemyRecord});
        enemy.AddPosition(at);
        enemy.AddActive(true);
        enemy.AddTrigger(std::vector<int>{}, std::vector<int>{});
        ShowEnemy(enemy);
        return enemy;
    }
    // Replaces the whole set of upgrades; calling it twice does not add the two sets together.
    void Upgrades(std::initializer_list<UpgradeLogicType> logics) {
        int bits = 0;
        for (UpgradeLogicType logic : logics) bits |= static_cast<int>(logic);
        stats().ReplaceUpgradeLogic(static_cast<UpgradeLogicType>(bits));
    }
    int Throws() { return static_cast<int>(std::count(sounds.begin(), sounds.end(), "Throw")); }

    LibEnemy enemyRecord;
};

TEST_F(HeroAttackTest, AnimationLeadsEachThrowByAFixedShareOfTheCycle) {
    Room({".......", ".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    Enemy({0, 4});
    int animations = 0;
    // 70 frames are about 1.17 s. Throws fall at 0.5 and 1.0 s and their animations 0.108 s
    // earlier, so both counts are 2 and the third animation, near 1.39 s, lies outside.
    for (int frame = 0; frame < 70; ++frame) {
        // Read before the step, which lowers the cooldown and may wrap it. The expected value is
        // worked out from this one, so the frame that crosses the lead or 0 is known exactly.
        const float before = hero.cooldown()->value;
        const int weapons = Count(GameMatcher::Weapon());
        Step();
        const float after = before - FRAME;
        const float lead = 0.108f;
        if (hero.hasAttackTrigger()) {
            ++animations;
            EXPECT_TRUE(before > lead && after <= lead) << "cooldown " << before;
            EXPECT_NEAR(hero.attackTrigger()->speed, 1.08f, 1e-5f);
        }
        // An equality in both directions: a weapon appears in the frame the cooldown reaches 0 and
        // in no other.
        EXPECT_EQ(Count(GameMatcher::Weapon()) > weapons, after <= 0) << "cooldown " << before;
        EndFrame();
    }
    EXPECT_EQ(animations, 2);
    EXPECT_EQ(Throws(), 2) << "every 0.5 s from 0.5 s";
}

TEST_F(HeroAttackTest, BerserkShortensTheCycleAsHealthFalls) {
    Room({".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    Enemy({0, 2.5f});
    hero.health()->current = 50;
    stats().berserkAttackSpeedStat()->current = 0.5f;
    hero.cooldown()->value = 0.0001f;
    Frame();  // throws and starts a cycle of 1 / (2 + 0.5 x 2 x 0.5) = 0.4 s
    // The new cycle is added to what was left, so the overshoot past 0 carries over and the rate
    // does not drift with the frame length.
    EXPECT_NEAR(hero.cooldown()->value, 0.4f - FRAME + 0.0001f, 1e-5f);
}

TEST_F(HeroAttackTest, AimsAtTheNearestEnemyInSightElseTheNearest) {
    // Walls in row 2 at both sides; the hero stands at the bottom centre.
    Room({".......", ".......", "##...##", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    GameEntity& hiddenNear = Enemy({-2.5f, 3.5f});  // behind the left wall, 3.9 away
    GameEntity& seenFar = Enemy({0, 4.5f});         // in the open, 4 away
    Frame();
    EXPECT_EQ(hero.target()->value, seenFar.id()->value);

    // Stands on the line between the hero and the far enemy. With nobody left in sight, the choice
    // falls back to the nearest active enemy, the one behind the wall.
    GameEntity& blocker = Enemy({0, 2.5f});
    blocker.ReplaceActive(false);  // teleporting: no target, but still in the way
    Frame();
    EXPECT_EQ(hero.target()->value, hiddenNear.id()->value) << "an enemy in the line hides as a wall does";

    seenFar.AddDeath(0.5f);
    hiddenNear.AddDeath(0.5f);
    Frame();
    EXPECT_EQ(hero.target()->value, -1) << "neither dying nor vanished enemies are targets";
}

TEST_F(HeroAttackTest, WithoutATargetTheCooldownWrapsButNothingIsThrown) {
    Room({".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    // Long enough for the cooldown to wrap at 0.5 and 1.0 s; one that stopped at 0 or ran on below
    // it would fail the last check.
    RunFor(1.2f);
    EXPECT_EQ(Count(GameMatcher::Weapon()), 0);
    EXPECT_GT(hero.cooldown()->value, 0);
}

TEST_F(HeroAttackTest, EveryWeaponUpgradeAddsToTheVolleyAndMultiShotRepeatsItSilently) {
    Room({"...........", "...........", "...........", "...........", "...........", "..........."});
    GameEntity& hero = Hero({0, 0.5f});
    Enemy({0, 5});
    Upgrades({UpgradeLogicType::DOUBLE_SHOT, UpgradeLogicType::ADD_WEAPON_180,
              UpgradeLogicType::ADD_WEAPON_90, UpgradeLogicType::ADD_WEAPON_45,
              UpgradeLogicType::MULTI_SHOT});
    hero.cooldown()->value = 0.0001f;
    Frame();
    EXPECT_EQ(Count(GameMatcher::Weapon()), 7);
    ASSERT_TRUE(hero.hasMultiShotDelay());
    EXPECT_FLOAT_EQ(hero.multiShotDelay()->value, 0.25f);  // half a cycle of 0.5 s
    // Past the 0.25 s of the repeat but short of the next regular throw at 0.5 s, so the seven new
    // weapons can only be the repeated volley.
    RunFor(0.27f);
    EXPECT_EQ(Count(GameMatcher::Weapon()), 14);
    EXPECT_FALSE(hero.hasMultiShotDelay());
    EXPECT_EQ(Throws(), 1) << "the second volley is silent";
}

TEST_F(HeroAttackTest, AThrowFixesItsAttackAndFliesFromTheHand) {
    Room({".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    Enemy({0.4f, 3.8f});
    hero.health()->current = 50;
    stats().berserkAttackStat()->current = 1;
    hero.cooldown()->value = 0.0001f;
    Step();
    ASSERT_EQ(Count(GameMatcher::Weapon()), 1);
    auto& weapon = static_cast<GameEntity&>(*game().GetGroup(GameMatcher::Weapon()).entities().front());
    // The hand (0.3, 0.4) turned with the hero facing up lies at (0.4, 0.3) from him.
    EXPECT_NEAR(weapon.position()->value.x, 0.4f, 1e-5f);
    EXPECT_NEAR(weapon.position()->value.y, 0.8f, 1e-5f);
    // The enemy stands at x 0.4, straight above the hand. Flying straight up shows that the aim is
    // taken from the hand; from the hero at x 0 it would lean to the right.
    EXPECT_NEAR(weapon.direction()->value.x, 0, 1e-5f);
    EXPECT_NEAR(weapon.direction()->value.y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(weapon.attack()->value, 15) << "10 and half of 10 for the missing half of health";
    // At full health a throw is worth only 10, so a weapon that worked out its attack again in
    // flight would drop from 15.
    hero.health()->current = 100;
    EndFrame();
    Frame();
    EXPECT_FLOAT_EQ(weapon.attack()->value, 15);
}

TEST_F(HeroAttackTest, ADeadHeroKeepsHisTargetAndTheMarkerStaysOnIt) {
    Add<AimSystem>();
    Room({".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    GameEntity& enemy = Enemy({0, 3});
    Frame();
    Frame();  // the marker comes the frame after the target
    ASSERT_TRUE(game().hasAim());
    GameEntity& marker = *game().aimEntity();
    RunFor(0.1f);
    // Seven frames count: the one in which the marker came and six in RunFor. The step is measured
    // across three axes, so each axis gets 7 x 10 / 60 / 1.73, about 0.67.
    EXPECT_NEAR(marker.scale()->value.x, 7 * 10 * FRAME / std::sqrt(3.0f), 1e-4f)
        << "a step of 10 a second along the diagonal of the three axes";
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(marker.scale()->value.x, 1.5f) << "the enemy's size";

    hero.health()->current = 0;
    Frame();
    GameEntity& other = Enemy({0, 1.5f});
    RunFor(0.5f);
    EXPECT_EQ(hero.target()->value, enemy.id()->value) << "the nearer enemy is not taken";
    EXPECT_TRUE(game().hasAim());
    (void)other;
}

TEST_F(HeroAttackTest, TheMarkerShrinksAwayFromAnOldTargetBeforeTheNextComes) {
    Add<AimSystem>();
    Room({".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    GameEntity& first = Enemy({0, 3});
    RunFor(0.5f);
    GameEntity& second = Enemy({0, 1.5f});
    Frame();
    ASSERT_EQ(hero.target()->value, second.id()->value);
    GameEntity& marker = *game().aimEntity();
    EXPECT_EQ(marker.aim()->target, first.id()->value);
    RunFor(0.1f);
    EXPECT_LT(marker.scale()->value.x, 1.5f);
    EXPECT_EQ(marker.position()->value, first.position()->value) << "it stays on the old target";
    // Counts the frame of the switch and the six of RunFor. Shrinking from 1.5 on three axes
    // covers 1.5 x 1.73, about 2.6, at 0.167 a frame: 15.6, so it is gone in the 16th.
    int frames = 7;
    for (; game().hasAim() && frames < 60; ++frames) Frame();
    EXPECT_EQ(frames, 16) << "2.6 to cover at 10 a second: gone once it reaches nothing";
    // The new marker is made only in a frame that begins without the old one.
    Frame();
    ASSERT_TRUE(game().hasAim());
    EXPECT_EQ(game().aim()->target, second.id()->value);
}

}  // namespace
}  // namespace battle::testing
