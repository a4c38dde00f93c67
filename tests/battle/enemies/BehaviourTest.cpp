/*
 * Runs enemy behaviours in small rooms and checks their timing, movement and side effects. The
 * tests draw a room as rows of characters, top row first, place a hero and an enemy, and step
 * frames until the enemy's current logic index moves on. A DELAY of LONG commonly follows the
 * behaviour under test, so index 1 means that behaviour has ended and the enemy now waits. Where a
 * value must be seen in the middle of a frame, a test calls Step and EndFrame apart instead of
 * Frame. Bullet record 7, added by the fixture's constructor, is what the attack tests fire.
 */
#include <glm/geometric.hpp>

#include "battle/enemies/EnemyFixture.h"

namespace battle::testing {
namespace {

using Type = EnemyLogicType;
constexpr float LONG = 100;  // a delay no test waits out

class BehaviourTest : public EnemyTest {
protected:
    BehaviourTest() {
        LibBullet bullet;
        bullet.id = 7;
        bullet.moveType = BulletMoveType::DIRECTION;
        bullet.speed = 5;
        bullet.activeTime = 5;
        AddBulletRecord(bullet);
    }
    std::vector<GameEntity*> Bullets() {
        std::vector<GameEntity*> bullets;
        // The pattern test compares headings index by index, so it depends on the group listing
        // bullets in the order the volley made them.
        for (engine::Entity* e : game().GetGroup(GameMatcher::Bullet()).entities())
            bullets.push_back(static_cast<GameEntity*>(e));
        return bullets;
    }
    /// ATTACK: a wind-up of 0.5, the volley 0.5 after the animation, a rest of 1, two volleys.
    static LibEnemyLogic TwoVolleys(AttackType pattern = AttackType::SINGLE, float spread = 0,
                                    float count = 1) {
        // The rest counts from the animation, not from the volley: a cycle is 0.5 + 1 = 1.5 s, and
        // its volley at 1.0 s falls inside the rest. The 7 is the id of the bullet record added in
        // the constructor.
        return Logic(Type::ATTACK,
                     {0.5f, 1, 2, 7, 0, 0.5f, static_cast<float>(pattern), spread, count, 0, 90});
    }
};

TEST_F(BehaviourTest, AnAttackCycleAnimatesFiresAndRestsThenEndsAfterItsVolleys) {
    Room({".......", ".......", ".......", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy = Enemy(Kind({TwoVolleys(), Logic(Type::DELAY, {LONG})}), {0, 4});
    Step();
    // The step's value1 serves as the cycle's clock. If it reads exactly one frame after the first
    // step, the phase is 0; a cycle that began part way in shifts all times below by the same
    // amount, so the expected numbers hold for either start.
    const float phase = State(enemy, 0).value1 - FRAME;
    EndFrame();
    std::vector<float> animations, volleys;
    float ended = -1;
    for (int frame = 1; frame < 240 && ended < 0; ++frame) {
        // Counted before the step, so that a rise during it marks the frame of a volley.
        const int before = static_cast<int>(Bullets().size());
        Step();
        const float t = static_cast<float>(frame + 1) * FRAME + phase;  // time into the first full cycle
        // The trigger lasts a single frame, so it has to be looked for between Step and EndFrame,
        // and each sighting is a new animation.
        if (enemy.hasAttackTrigger()) animations.push_back(t);
        if (static_cast<int>(Bullets().size()) > before) volleys.push_back(t);
        if (Current(enemy) == 1) ended = t;
        EndFrame();
    }
    // These stop the test on a mismatch, because the checks below index both lists up to 1.
    ASSERT_EQ(animations.size(), 2u);
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(animations[0], 0.5f, 0.02f);
    EXPECT_NEAR(volleys[0], 1.0f, 0.02f);
    EXPECT_NEAR(animations[1], 2.0f, 0.02f) << "the next cycle begins at 1.5";
    EXPECT_NEAR(volleys[1], 2.5f, 0.02f);
    EXPECT_NEAR(ended, 3.0f, 0.02f) << "at the end of the second cycle";
    // The fixture names a step's sound after the number of its type. Two cycles give two sounds,
    // so it is played per volley and not once per step.
    EXPECT_EQ(Heard("Logic3"), 2);
    const GameEntity& shot = *Bullets().front();
    EXPECT_NEAR(shot.direction()->value.x, 0, 1e-5f) << "aimed at where the hero stood";
    EXPECT_NEAR(shot.direction()->value.y, -1, 1e-5f);
}

// Calls the volley function directly, without the runner: the shooter needs no more than a
// position here.
TEST_F(BehaviourTest, VolleyPatternsFanRingOrScatterTheirBullets) {
    Room({"...........", "...........", "...........", "...........", "...........", "..........."});
    struct Case {
        AttackType pattern;
        int count;
        std::vector<float> headings;  // from the shooter, relative to the hero straight above
    };
    // SINGLE fires one bullet even with a count of 0, while SPREAD and RANDOM with 0 fire none.
    // SPREAD with 3 bullets at 20 degrees gives -20, 0 and 20; ROUND ignores the 20 and divides
    // the circle, 360 / 4 = 90 apart.
    for (const Case& c : {Case{AttackType::SINGLE, 0, {0}}, Case{AttackType::SPREAD, 3, {-20, 0, 20}},
                          Case{AttackType::ROUND, 4, {0, 90, 180, -90}}, Case{AttackType::RANDOM, 0, {}},
                          Case{AttackType::SPREAD, 0, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.pattern));
        // A new room for each case, so that the bullets counted below come from this volley alone.
        Clear();
        Room({"...........", "...........", "...........", "...........", "...........", "..........."});
        GameEntity& shooter = game().CreateEntity();
        shooter.AddPosition(engine::Vec2(0, 1));
        EnemyExtensions::EnemyAttack(game(), shooter, *library().GetBullet(7), {0, 4}, c.pattern, 20, c.count,
                                     random);
        const std::vector<GameEntity*> bullets = Bullets();
        ASSERT_EQ(bullets.size(), c.headings.size());
        // The difference of angles is compared, not the angles, because a heading straight back
        // may come out as 180 or as -180.
        for (std::size_t i = 0; i < bullets.size(); ++i)
            EXPECT_NEAR(engine::DeltaAngle(c.headings[i], engine::Heading(bullets[i]->direction()->value)), 0,
                        1e-3f);
    }
    Clear();
    Room({"...........", "...........", "...........", "...........", "...........", "..........."});
    GameEntity& shooter = game().CreateEntity();
    shooter.AddPosition(engine::Vec2(0, 1));
    // A copy, so that changing the move type leaves record 7 as it was.
    LibBullet zone = *library().GetBullet(7);
    zone.moveType = BulletMoveType::ZONE;  // stands where it is aimed
    EnemyExtensions::EnemyAttack(game(), shooter, zone, {}, AttackType::RANDOM, 0, 20, random);
    for (GameEntity* bullet : Bullets()) {
        const engine::Vec2 at = bullet->position()->value;
        // The room spans x from -5.5 to 5.5 and y from 0 to 6. The bounds lie one unit inside
        // that, so no zone may be placed in the outermost strip.
        EXPECT_TRUE(at.x >= -4.5f && at.x <= 4.5f && at.y >= 1 && at.y <= 5) << at.x << ", " << at.y;
    }
}

TEST_F(BehaviourTest, APathStepWalksRoundAWallAndEndsInTheHerosCell) {
    Room({".......", ".......", ".......", "..###..", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    GameEntity& enemy =
        Enemy(Kind({Logic(Type::MOVE_TO_PLAYER_PATH, {LONG}), Logic(Type::DELAY, {LONG})}), {0, 5.5f});
    // 600 frames are 10 s, far less than LONG. Reaching index 1 therefore means the walk itself
    // ended, not that its time ran out.
    for (int frame = 0; frame < 600 && Current(enemy) != 1; ++frame) Frame();
    EXPECT_EQ(Current(enemy), 1);
    EXPECT_LT(glm::distance(enemy.position()->value, hero.position()->value), 0.9f);
    EXPECT_EQ(enemy.direction()->value, engine::Vec2(0.0f)) << "ending a walk stops it";
}

TEST_F(BehaviourTest, CutOffFromTheHeroAPathStepWalksStraightAtHimWithoutTurning) {
    Room({".......", ".......", ".......", "#######", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy = Enemy(Kind({Logic(Type::MOVE_TO_PLAYER_PATH, {LONG})}), {1, 5.5f});
    Frame();
    // The wall spans the whole width, so there is no path. The straight line is (-1, -5)
    // normalised, about (-0.196, -0.981), and at the kind's speed of 2 the direction becomes about
    // (-0.392, -1.961).
    const engine::Vec2 toHero = glm::normalize(engine::Vec2(0, 0.5f) - engine::Vec2(1, 5.5f));
    EXPECT_NEAR(enemy.direction()->value.x, toHero.x * 2, 1e-4f);
    EXPECT_NEAR(enemy.direction()->value.y, toHero.y * 2, 1e-4f);
    // 180 is the rotation an enemy is created with.
    EXPECT_EQ(enemy.rotation()->value, 180);
}

TEST_F(BehaviourTest, AChargeBouncesOffWallsAndEndsWhenItsBouncesAreSpent) {
    Room({".....", ".....", ".....", ".....", ".....", "....."});
    Hero({0, 2});
    // A wind-up of 0.2, a charge at 6, one bounce allowed, ten seconds at most.
    GameEntity& enemy =
        Enemy(Kind({Logic(Type::RUN_BOUNCE, {0.2f, 6, 1, 10}), Logic(Type::DELAY, {LONG})}), {0, 1});
    ASSERT_TRUE(true);
    Frame();
    EXPECT_TRUE(enemy.prepareTrigger()->value) << "winding up";
    bool turnedBack = false;
    // The loop covers 5 s, half of the ten the charge may last, so an end within it comes from the
    // bounces and not from the time limit.
    for (int frame = 0; frame < 300 && Current(enemy) == 0; ++frame) {
        Frame();
        // The hero stands above the enemy, so the charge starts upward and a negative y can only
        // come after a bounce.
        if (enemy.direction()->value.y < 0) turnedBack = true;
    }
    EXPECT_TRUE(turnedBack) << "the top wall sent it back";
    EXPECT_EQ(Current(enemy), 1) << "the bottom wall was one bounce too many";
    EXPECT_FALSE(enemy.prepareTrigger()->value);
    // Shows which wall ended the charge: the top one would have left the enemy above 4.
    EXPECT_LT(enemy.position()->value.y, 1.5f);
}

TEST_F(BehaviourTest, ATeleportShrinksVanishesReappearsNearbyAndGrowsBack) {
    Room({".......", ".......", ".......", ".......", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy =
        Enemy(Kind({Logic(Type::TELEPORT, {0.5f, 0.5f, 2, 3}), Logic(Type::DELAY, {LONG})}), {0, 3});
    const engine::Vec2 from = enemy.position()->value;
    // The whole teleport takes 2 s. The scale is half at 0.25 s and again at 1.75 s, so the enemy
    // shrinks during the first 0.5 s and grows during the last 0.5 s, hidden in between.
    RunFor(0.25f);
    EXPECT_NEAR(enemy.scale()->value.x, 0.5f, 0.04f);
    RunFor(0.3f);
    EXPECT_FALSE(enemy.active()->value);
    EXPECT_FALSE(enemy.collisionActive()->value);
    RunFor(1.0f);  // 1.55 s
    EXPECT_TRUE(enemy.active()->value);
    EXPECT_LE(glm::distance(from, enemy.position()->value), 3);
    EXPECT_EQ(enemy.view()->value->Body()->position(), enemy.position()->value)
        << "the body was set there at once";
    RunFor(0.2f);  // 1.75 s
    EXPECT_NEAR(enemy.scale()->value.x, 0.5f, 0.04f);
    // Brings the total to 2.01 s, just past the end, so that rounding in the frame count cannot
    // leave the step unfinished.
    RunFor(0.26f);
    EXPECT_EQ(Current(enemy), 1);
    EXPECT_EQ(enemy.scale()->value.x, 1);
}

TEST_F(BehaviourTest, AJumpLeapsOnceAtWhereTheHeroWasAndLands) {
    Room({".......", ".......", ".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    GameEntity& enemy = Enemy(Kind({Logic(Type::JUMP, {0.3f, 6}), Logic(Type::DELAY, {LONG})}), {0, 4});
    // The jump takes its aim in this frame; the hero may only be moved afterwards.
    Frame();
    hero.ReplacePosition(engine::Vec2(2, 0.5f));  // he steps aside; the jump keeps its point
    for (int frame = 0; frame < 120 && Current(enemy) == 0; ++frame) Frame();
    EXPECT_EQ(Current(enemy), 1);
    // The tolerance is 0.3 plus one frame of travel at 6 a second, 0.1, so 0.4 in all. A jump that
    // followed the hero would end about 2 away and fail.
    EXPECT_LE(glm::distance(enemy.position()->value, engine::Vec2(0, 0.5f)), 0.3f + 6 * FRAME);
    EXPECT_EQ(Heard("Logic8"), 1) << "one leap, one sound";
}

TEST_F(BehaviourTest, AJumpAtAHeroBehindAWallEndsAtTheWall) {
    Room({".......", ".......", ".......", "#######", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy = Enemy(Kind({Logic(Type::JUMP, {0.3f, 6}), Logic(Type::DELAY, {LONG})}), {0, 5.5f});
    Frame();
    // The wall keeps the enemy from ever reaching its point. A jump that ended only on arrival
    // would use up all 300 frames and leave the index at 0.
    for (int frame = 0; frame < 300 && Current(enemy) == 0; ++frame) Frame();
    EXPECT_EQ(Current(enemy), 1) << "it went on with its next behaviour";
    EXPECT_GT(enemy.position()->value.y, 3) << "on its own side of the wall";
}

TEST_F(BehaviourTest, SpawnsMinionsOnlyOnFreeCellsAndGivesUpAfterAHundredTries) {
    // The only free cell is the middle one, where the mother and the hero stand, so a search
    // without a limit on its tries would never return.
    Room({"#####", "#####", "##.##", "#####", "#####"});
    Hero({0, 2.5f});
    const LibEnemy& minion = Kind({Logic(Type::DELAY, {LONG})});
    // Three minions one unit away, after 0.2 s: every spot but the middle is a wall.
    GameEntity& mother = Enemy(
        Kind({Logic(Type::SPAWN, {static_cast<float>(minion.id), 3, 1, 0.2f}), Logic(Type::DELAY, {LONG})}),
        {0, 2.5f});
    RunFor(0.25f);
    EXPECT_EQ(Current(mother), 1);
    EXPECT_EQ(Count(GameMatcher::Spawned()), 0) << "no free cell lies one unit away";

    Clear();
    Room({".......", ".......", ".......", ".......", "......."});
    Hero({0, 0.5f});
    // Spawning adds the minions' health to this component, so it must exist first. It starts at 0
    // and three minions of 10 make 30; the mother, created by the fixture, is not counted.
    contexts.progress().SetStatisticsRoom(0.0f, 0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f, 0.0f,
                                          std::map<int, float>{}, std::map<int, float>{});
    Enemy(Kind({Logic(Type::SPAWN, {static_cast<float>(minion.id), 3, 1, 0.2f}), Logic(Type::DELAY, {LONG})}),
          {0, 2.5f});
    RunFor(0.25f);
    EXPECT_EQ(Count(GameMatcher::Spawned()), 3);
    EXPECT_FLOAT_EQ(contexts.progress().statisticsRoom()->enemyHealth, 30);
}

TEST_F(BehaviourTest, ARandomWalkGoesToAFreeCellWithinReachAndEndsThere) {
    Room({".......", "..#.#..", ".......", "..#.#..", "......."});
    Hero({-3, 0.5f});
    GameEntity& enemy =
        Enemy(Kind({Logic(Type::MOVE_TO_RANDOM_PATH, {2, LONG}), Logic(Type::DELAY, {LONG})}), {0, 2.5f});
    // Step alone, so that the chosen cell can be read from value1 (column) and value2 (row) right
    // after the walk has started.
    Step();
    const GridPoint target{static_cast<int>(State(enemy, 0).value1),
                           static_cast<int>(State(enemy, 0).value2)};
    const LevelData& level = *game().level()->data;
    EXPECT_TRUE(level.blocks.at(target).IsWalkable(ENEMY_SEARCH));
    EXPECT_LE(glm::distance(level.CellCentre(target), engine::Vec2(0, 2.5f)), 2);
    EndFrame();
    for (int frame = 0; frame < 300 && Current(enemy) == 0; ++frame) Frame();
    EXPECT_EQ(Current(enemy), 1);
    EXPECT_EQ(level.ClampedCellAt(enemy.position()->value), target);
}

TEST_F(BehaviourTest, ARandomWalkWithNoCellWithinReachStays) {
    Room({".......", ".......", ".......", ".......", "......."});
    Hero({0, 0.5f});
    // The enemy stands in the cell centred on (0, 2.5), about 0.42 from that centre. With a reach
    // of 0.1 not even its own cell qualifies, so the step falls back to it, ends at once and does
    // not pull the enemy to the centre.
    GameEntity& enemy = Enemy(
        Kind({Logic(Type::MOVE_TO_RANDOM_PATH, {0.1f, LONG}), Logic(Type::DELAY, {LONG})}), {0.3f, 2.2f});
    Frame();
    EXPECT_EQ(Current(enemy), 1) << "its own cell is the target it already stands in";
    EXPECT_NEAR(enemy.position()->value.x, 0.3f, 1e-5f);
}

TEST_F(BehaviourTest, SelfDestructionDealsItsWholeHealthAndDiesInTheSamePass) {
    Room({".......", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy = Enemy(Kind({Logic(Type::SELF_DESTRUCTION, {0.2f})}), {0, 2});
    // Marked as a minion, so that its death brings no drops into the test.
    enemy.isSpawned(true);
    RunFor(0.2f);
    // One frame more than the delay, in case rounding leaves it a fraction short.
    Frame();
    EXPECT_LE(enemy.health()->current, 0);
    EXPECT_TRUE(enemy.hasDeath());
}

}  // namespace
}  // namespace battle::testing
