/*
 * Checks how the runner chooses, starts and ends an enemy's steps: in sequence, at random or in
 * parallel, under guards, while frozen, with time stopped and at death. The constructor provides
 * the room and the hero, so a test usually adds only enemies. Many steps are DELAYs, whose value1
 * counts the time since they started: a value near 0 shows a fresh start, and a changed index
 * shows a switch to another step.
 */
#include <glm/geometric.hpp>

#include "battle/enemies/EnemyFixture.h"

namespace battle::testing {
namespace {

using Type = EnemyLogicType;
constexpr float LONG = 100;  // a delay no test waits out

class RunnerTest : public EnemyTest {
protected:
    RunnerTest() {
        Room({".......", ".......", ".......", ".......", "......."});
        hero = &Hero({0, 0.5f});
    }
    GameEntity* hero = nullptr;
};

TEST_F(RunnerTest, AnEnemyStartsWithTheRecordsHealthTimesBothRoomFactors) {
    // Both factors are set before the enemy is made, because its health is worked out at creation:
    // 10 x 2 x 1.5 = 30.
    stats().enemyHealthCoef()->value = 2;
    library().globals->enemyHealthCoef = 1.5f;
    const LibEnemy& kind = Kind({Logic(Type::DELAY, {1}), Logic(Type::DELAY, {2})});
    GameEntity& enemy = EnemyExtensions::CreateEnemy(game(), kind.id, library(), stats(), {1, 2});
    EXPECT_EQ(enemy.health()->current, 30);
    EXPECT_EQ(enemy.health()->max, 30);
    EXPECT_EQ(enemy.rotation()->value, 180);
    // -1 means that no step has started yet; the first frame picks one.
    EXPECT_EQ(Current(enemy), -1);
    ASSERT_EQ(Logic(enemy).states.size(), 2u);
    // The addresses are compared: a state points into the kind's record instead of holding a copy,
    // so the record has to outlive the enemy.
    EXPECT_EQ(State(enemy, 1).lib, &*(*kind.logics)[1]);
    EXPECT_TRUE(enemy.active()->value && enemy.collisionActive()->value && enemy.isVisible());
    EXPECT_FALSE(enemy.isSpawned());
}

TEST_F(RunnerTest, ASequenceSwitchesWhenAStepFinishes) {
    GameEntity& enemy = Enemy(Kind({Logic(Type::DELAY, {1}), Logic(Type::DELAY, {1})}), {0, 3});
    Frame();
    EXPECT_EQ(Current(enemy), 0);
    RunFor(1);
    EXPECT_EQ(Current(enemy), 1);
    // 0.05 s is three frames. Had the second step waited for a later turn or kept an old clock,
    // the index or this value would show it.
    EXPECT_LT(State(enemy, 1).value1, 0.05f) << "started afresh in the frame the first ended";
    RunFor(1);
    EXPECT_EQ(Current(enemy), 0);
}

TEST_F(RunnerTest, StepsWhoseGuardsAllFailCycleOnceAFrameWithoutActing) {
    // ALWAYS inverted is a guard that can never hold.
    const LibEnemyLogicCondition never = Guard(EnemyLogicConditionType::ALWAYS, {}, true);
    for (EnemyLogicUpdateType mode : {EnemyLogicUpdateType::SEQUENCE, EnemyLogicUpdateType::RANDOM}) {
        GameEntity& enemy =
            Enemy(Kind({Logic(Type::MOVE_TO_PLAYER_DIRECTLY, {}, never),
                        Logic(Type::MOVE_TO_PLAYER_DIRECTLY, {}, never), Logic(Type::DELAY, {1}, never)},
                       mode),
                  {0, 3});
        Frames(3);  // each frame ends: the bound keeps the list from looping
        EXPECT_EQ(enemy.direction()->value, engine::Vec2(0.0f))
            << "a failing guard ends its step before it acts";
        EXPECT_EQ(enemy.rotation()->value, 180);
        EXPECT_EQ(enemy.position()->value, engine::Vec2(0, 3));
    }
}

TEST_F(RunnerTest, ALoneRandomStepRestartsInTheFrameItFinishes) {
    // With a single step there is no other to draw, so the random mode has to pick the same one
    // again.
    GameEntity& enemy = Enemy(Kind({Logic(Type::DELAY, {0.1f})}, EnemyLogicUpdateType::RANDOM), {0, 3});
    RunFor(0.1f);
    Frame();
    EXPECT_EQ(Current(enemy), 0);
    EXPECT_LT(State(enemy, 0).value1, 0.05f);
}

TEST_F(RunnerTest, ParallelStepsAllRunAndAFinishedOneRestartsAlone) {
    GameEntity& enemy = Enemy(
        Kind({Logic(Type::DELAY, {0.5f}), Logic(Type::DELAY, {1})}, EnemyLogicUpdateType::PARALLEL), {0, 3});
    RunFor(0.6f);
    EXPECT_NEAR(State(enemy, 0).value1, 0.1f, 0.02f) << "restarted at 0.5 s";
    EXPECT_NEAR(State(enemy, 1).value1, 0.6f, 0.02f);
    // The index stays 0 while both steps run, so in this mode progress has to be read from each
    // step's own state.
    EXPECT_EQ(Current(enemy), 0);
}

// The first parameter of the distance and health guards selects the comparison: 1 holds for less,
// 4 for at least, and an unknown number such as 9 makes the guard fail. Distance 2.5 is thus below
// 3 but not below 2, and full health, a share of 1, is at least 0.5.
TEST_F(RunnerTest, GuardsReadDistanceHealthSightAndTouch) {
    using C = EnemyLogicConditionType;
    struct Case {
        const char* name;
        LibEnemyLogicCondition guard;
        bool holds;
    };
    // The hero stands at (0, 0.5), the enemy at (0, 3): 2.5 away, in sight; its health is full.
    for (const Case& c : {Case{"closer than 3", Guard(C::PLAYER_DISTANCE, {1, 3}), true},
                          Case{"closer than 2", Guard(C::PLAYER_DISTANCE, {1, 2}), false},
                          Case{"at least half health", Guard(C::HEALTH, {4, 0.5f}), true},
                          Case{"below half health", Guard(C::HEALTH, {1, 0.5f}), false},
                          Case{"sees the hero", Guard(C::PLAYER_LOOK, {0.2f}), true},
                          Case{"not touched", Guard(C::PLAYER_COLLISION), false},
                          Case{"an unknown comparison", Guard(C::HEALTH, {9, 0.5f}), false}}) {
        SCOPED_TRACE(c.name);
        GameEntity& enemy =
            Enemy(Kind({Logic(Type::DELAY, {LONG}, c.guard), Logic(Type::DELAY, {LONG})}), {0, 3});
        Frame();
        // The second step has no guard, so a failing first guard shows as index 1 within the same
        // frame.
        EXPECT_EQ(Current(enemy), c.holds ? 0 : 1);
        // The next case puts its enemy on the same spot, so this one is removed first and cannot
        // touch it or stand in its line of sight.
        enemy.isDestroyed(true);
        Frame();
    }
}

TEST_F(RunnerTest, AWallHidesTheHeroFromALookingEnemy) {
    Clear();
    // The wall covers x from -1.5 to 1.5 in the middle row, across the straight line from (0, 4)
    // to (0, 0.5).
    Room({".......", ".......", "..###..", ".......", "......."});
    Hero({0, 0.5f});
    GameEntity& enemy =
        Enemy(Kind({Logic(Type::DELAY, {LONG}, Guard(EnemyLogicConditionType::PLAYER_LOOK, {0.2f})),
                    Logic(Type::DELAY, {LONG})}),
              {0, 4});
    Frame();
    EXPECT_EQ(Current(enemy), 1);
}

TEST_F(RunnerTest, ADeadEnemyShrinksForHalfASecondAndIsGone) {
    const LibEnemy& kind = Kind({Logic(Type::MOVE_TO_PLAYER_DIRECTLY)});
    GameEntity& enemy = Enemy(kind, {0, 3});
    enemy.isSpawned(true);  // a minion: its drops are none
    Frame();
    enemy.health()->current = 0;  // a hit after the runner in frame N
    // Kept for the loop below, which looks the entity up by id and touches the reference only
    // while that still finds it.
    const int id = enemy.id()->value;
    Frame();
    ASSERT_TRUE(enemy.hasDeath());
    EXPECT_EQ(Heard("Death"), 1);
    EXPECT_FALSE(enemy.collisionActive()->value);
    EXPECT_FLOAT_EQ(contexts.progress().boost()->to, 0.1f) << "killAdd 1 of max 10";
    EXPECT_EQ(Count(GameMatcher::Effect()), 1);
    Frame();  // its steps ran once more in the frame its death began
    const engine::Vec2 at = enemy.position()->value;
    // Starts at 1 for the frame just played. At 60 frames a second, the 0.5 s of dying make 30.
    int frames = 1;
    while (ContextsExtensions::GetEntityWithId(game(), id) != nullptr && frames < 60) {
        EXPECT_EQ(enemy.direction()->value, engine::Vec2(0.0f));
        EXPECT_EQ(enemy.position()->value, at) << "a dying enemy does not walk";
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "0.5 s of game time";
}

TEST_F(RunnerTest, AKillHealsTheHeroWithKillHeal) {
    // The stat is a share of the hero's maximum: 0.1 x 100 added to 50 gives 60.
    stats().killHealStat()->value = 0.1f;
    stats().ReplaceUpgradeLogic(UpgradeLogicType::KILL_HEAL);
    hero->health()->current = 50;
    GameEntity& enemy = Enemy(Kind({Logic(Type::DELAY, {LONG})}), {0, 3});
    enemy.isSpawned(true);
    enemy.health()->current = 0;
    Frame();
    EXPECT_FLOAT_EQ(hero->health()->current, 60) << "a tenth of his maximum";
}

TEST_F(RunnerTest, AFrozenEnemyIsStillKnockedBackAndTheKnockBackDecays) {
    GameEntity& enemy = Enemy(Kind({Logic(Type::MOVE_TO_PLAYER_DIRECTLY)}), {0, 3});
    enemy.AddFreeze(LONG);
    enemy.ReplaceBounceDirection(engine::Vec2(6, 0));
    Frame();
    // One frame at 6 a second is 0.1, so the enemy moves by the full knock-back before it decays.
    // The decay then takes 15 / 60, a quarter, and leaves 4.5.
    EXPECT_NEAR(enemy.position()->value.x, 0.1f, 1e-5f);
    EXPECT_NEAR(enemy.bounceDirection()->value.x, 6 * (1 - 15 * FRAME), 1e-5f);
    EXPECT_EQ(Current(enemy), -1) << "no step starts while frozen";
}

TEST_F(RunnerTest, NothingMovesWhileGameTimeStandsStill) {
    GameEntity& enemy = Enemy(Kind({Logic(Type::MOVE_TO_PLAYER_DIRECTLY), Logic(Type::DELAY, {1})}), {0, 3});
    // With a delta of 0 the move step still starts and stays current, but it covers no distance.
    contexts.global().time()->delta = 0;
    Frames(5);
    EXPECT_EQ(Current(enemy), 0) << "steps still run";
    EXPECT_EQ(enemy.position()->value, engine::Vec2(0, 3));
}

}  // namespace
}  // namespace battle::testing
