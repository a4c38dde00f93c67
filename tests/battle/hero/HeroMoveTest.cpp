/*
 * Checks how the hero walks under both control schemes: steering through gaps and away from a shut
 * door, footsteps, leaving a cleared room, and dying. The fixture runs his logic before his
 * movement and adds no attack system, so a target set by hand stays in place. Tests set the input
 * with Drag or Release, play frames and compare his position, direction or move state. One that
 * does not call Controls relies on the non-stop scheme being the default. Walking at 3 units a
 * second gives the expected distances.
 */
#include <glm/geometric.hpp>

#include "battle/ActorFixture.h"
#include "battle/hero/PlayerLogicSystem.h"
#include "battle/hero/PlayerMoveSystem.h"

namespace battle::testing {
namespace {

class HeroMoveTest : public ActorTest {
protected:
    HeroMoveTest() {
        Add<PlayerLogicSystem>();
        Add<PlayerMoveSystem>(services);
    }
    int Footsteps() { return static_cast<int>(std::count(sounds.begin(), sounds.end(), "PlayerStep")); }
};

TEST_F(HeroMoveTest, DiesInTheFrameHisHealthRunsOutAndCountsDownFromTheNext) {
    Room({".....", ".....", "....."});
    GameEntity& hero = Hero({0, 0.5f});
    hero.health()->current = 0;
    Frame();
    ASSERT_TRUE(hero.hasDeath());
    // The frame that starts the death does not count down yet, so the full delay is still there;
    // the next frame takes off the first FRAME.
    EXPECT_FLOAT_EQ(hero.death()->delay, PlayerLogicSystem::DEATH_DELAY);
    const engine::Vec2 at = hero.position()->value;
    Frame();
    EXPECT_FLOAT_EQ(hero.death()->delay, PlayerLogicSystem::DEATH_DELAY - FRAME);
    EXPECT_EQ(hero.position()->value, at) << "a dying hero no longer walks";
}

TEST_F(HeroMoveTest, UnderNormalControlsHeStandsStillUntilDragged) {
    Room({".......", ".......", ".......", "...#...", "......."});
    Controls(ControlsType::NORMAL_MOVE_ATTACK);
    GameEntity& hero = Hero({0, 0.5f});
    RunFor(0.5f);
    Drag({0, 0});  // held in the dead zone: not a drag
    RunFor(0.5f);
    EXPECT_EQ(hero.position()->value, engine::Vec2(0, 0.5f));
    EXPECT_EQ(hero.playerMoveState()->value, PlayerMoveState::IDLE);
    Drag({1, 0});
    RunFor(0.5f);
    // 3 x 0.5 = 1.5. The tolerance of 0.06 is a little over one frame of walking, 0.05, here and
    // in the next test.
    EXPECT_NEAR(hero.position()->value.x, 1.5f, 0.06f) << "3 units a second at full boost";
    EXPECT_EQ(hero.playerMoveState()->value, PlayerMoveState::RUN);
    EXPECT_FALSE(hero.hasTargetMoveBlock()) << "no steering under these controls";
}

TEST_F(HeroMoveTest, UnderNonStopControlsHeKeepsWalkingWhenReleased) {
    Room({".......", ".......", ".......", ".......", ".......", "......."});
    GameEntity& hero = Hero({0, 0.5f});
    RunFor(0.5f);
    EXPECT_NEAR(hero.position()->value.y, 2.0f, 0.06f);
    // He has walked 1.5 units and still reads IDLE, so the state cannot be taken as a sign of
    // whether he moves.
    EXPECT_EQ(hero.playerMoveState()->value, PlayerMoveState::IDLE);
}

TEST_F(HeroMoveTest, LeavesAFootstepForEveryUnitWalkedAtSpeedThree) {
    // A single column leaves no cell to the side, so he walks straight up and the distance depends
    // on time alone.
    Room({".", ".", ".", ".", ".", "."});
    Hero({0, 0.5f});
    RunFor(1.1f);  // 3.3 units
    // 3.3 units pass the marks at 1, 2 and 3; the fourth step would need 4.
    EXPECT_EQ(Footsteps(), 3);
    EXPECT_EQ(Count(GameMatcher::Effect()), 3);
}

TEST_F(HeroMoveTest, WalksThroughAGapOneCellWideUnderBothSchemes) {
    struct Case {
        ControlsType controls;
        engine::Vec2 start;
        bool dragged;
    };
    for (const Case& c :
         {Case{ControlsType::NORMAL_MOVE_ATTACK, {0, 1.5f}, true},
          Case{ControlsType::NON_STOP, {-1, 1.5f}, false}, Case{ControlsType::NON_STOP, {1, 1.5f}, true}}) {
        SCOPED_TRACE(::testing::Message() << "start x " << c.start.x << (c.dragged ? " dragged" : " idle"));
        Clear();
        // The wall fills y from 4 to 5 and its gap x from -0.5 to 0.5. The starts at -1 and 1 are
        // in line with solid wall, so he passes only if he is steered sideways.
        Room({".......", ".......", ".......", "###.###", ".......", ".......", ".......", "......."});
        Controls(c.controls);
        // The input is set in either case, so a drag from the case before cannot carry over.
        if (c.dragged)
            Drag({0, 1});
        else
            Release();
        GameEntity& hero = Hero(c.start);
        // 300 frames are 5 s, while the straight way of 4.5 units takes 1.5 s; the rest leaves
        // time for the detour.
        for (int frame = 0; frame < 300 && hero.position()->value.y < 6; ++frame) Frame();
        EXPECT_GT(hero.position()->value.y, 6)
            << "beyond the wall, through its gap; stands at " << hero.position()->value.x << ", "
            << hero.position()->value.y;
    }
}

TEST_F(HeroMoveTest, UnderNonStopControlsTheShutDoorNeverHoldsHimAgainstTheDrag) {
    // The shut door's leaves take the back half of its cell, where a hero of the game's size never
    // gets to the middle: steering him there would push him into them for good.
    struct Case {
        engine::Vec2 start;
        engine::Vec2 drag;  // toward the door first, then straight down for a while
    };
    for (const Case& c :
         {Case{{-1.2f, 4.5f}, {0, 1}}, Case{{-3, 6}, {1, 1}}, Case{{3, 6}, {-1, 1}}, Case{{0, 3}, {0, 1}}}) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start.x << ", " << c.start.y);
        Clear();
        Room({"...D...", ".......", ".......", ".......", ".......", ".......", "......."});
        GameEntity& hero = Hero(c.start, 0.5f);
        Drag(c.drag);
        // Long enough to reach the door from each start and be held there if the steering went
        // wrong.
        RunFor(3);
        Drag({0, -1});
        // 4.5 units down. From anywhere in this room, 7 high, a hero who obeys at once ends below
        // 3; one stuck at the door stays above it.
        RunFor(1.5f);
        EXPECT_LT(hero.position()->value.y, 3)
            << "stands at " << hero.position()->value.x << ", " << hero.position()->value.y;
    }
}

TEST_F(HeroMoveTest, AnIdleHeroTurnsTowardHisSteeringCellFasterTheNearerTheWall) {
    struct Case {
        float y;        // the wall's face is at 4, the cast's circle has radius 0.5
        float maxTurn;  // degrees this frame
        bool keepsCell;
    };
    // The gap between circle and wall is 4 - y - 0.5. At y 2.5 it is 1.0, within the cast's 1.28,
    // so the turn is (1 - 1 / 1.28) x 512 / 60, about 1.87 degrees. At y 2.0 it is 1.5, beyond the
    // cast: he does not turn and the steering cell is dropped.
    for (const Case& c : {Case{2.5f, (1 - 1.0f / 1.28f) * 512 * FRAME, true}, Case{2.0f, 0, false}}) {
        SCOPED_TRACE(c.y);
        Clear();
        Room({".......", "#######", ".......", ".......", ".......", "......."});
        GameEntity& hero = Hero({0, c.y});
        const LevelData& level = *game().level()->data;
        hero.ReplaceTargetMoveBlock(&level.blocks.at(5, 3));  // two cells to his right
        Step();
        // Headings are negative to the right, hence the sign.
        const float turned = -engine::Heading(hero.direction()->value);
        EXPECT_NEAR(turned, c.maxTurn, 1e-3f) << "toward the next cell of the path, to his right";
        // A missing component and a null cell both count as having no steering cell.
        EXPECT_EQ(hero.hasTargetMoveBlock() && hero.targetMoveBlock()->value != nullptr, c.keepsCell);
        EndFrame();
    }
}

TEST_F(HeroMoveTest, WalksOutOfAClearedRoomOnlyFromNearTheTopGap) {
    Room({".......", ".......", ".......", "......."});
    // The room has no enemies, so it counts as cleared. The gap is at (0, 4), about 1.04 away, and
    // he heads for a point far above it, (0, 19), not for the gap itself.
    GameEntity& hero = Hero({0.3f, 3});
    hero.direction()->value = {1, 0};
    Step();
    const engine::Vec2 expected = glm::normalize(engine::Vec2(0, 19) - engine::Vec2(0.3f, 3));
    EXPECT_NEAR(hero.direction()->value.x, expected.x, 1e-4f);
    EXPECT_NEAR(hero.direction()->value.y, expected.y, 1e-4f);
    EndFrame();

    hero.ReplacePosition(engine::Vec2(2, 3));
    // The body is moved together with the component, so that both agree on his place when the
    // frame runs.
    hero.view()->value->Body()->position({2, 3});
    hero.direction()->value = {1, 0};
    Frame();
    EXPECT_EQ(hero.direction()->value, engine::Vec2(1, 0)) << "2.24 from the gap is too far";
}

TEST_F(HeroMoveTest, MoveStateComparesWhereHeWalksWithWhereHeFaces) {
    Room({"........", "........", "........", "........", "........"});
    Controls(ControlsType::NORMAL_MOVE_ATTACK);
    struct Case {
        engine::Vec2 target;  // from the hero
        engine::Vec2 drag;
        PlayerMoveState state;
    };
    // The side in a state's name is the side of the target as seen along the walk: a target to the
    // right of an upward walk gives RUN_RIGHT, and one straight behind gives RUN_BACK.
    for (const Case& c :
         {Case{{0, 2}, {0, 1}, PlayerMoveState::RUN}, Case{{2, 0}, {0, 1}, PlayerMoveState::RUN_RIGHT},
          Case{{-2, 0}, {0, 1}, PlayerMoveState::RUN_LEFT},
          Case{{0, 2}, {0, -1}, PlayerMoveState::RUN_BACK}}) {
        Clear();
        Room({"........", "........", "........", "........", "........"});
        GameEntity& hero = Hero({0, 2.5f});
        // A position and an id are all that facing a target needs, so no enemy is made.
        GameEntity& mark = game().CreateEntity();
        mark.AddPosition(engine::Vec2(0, 2.5f) + c.target);
        hero.target()->value = mark.id()->value;
        Drag(c.drag);
        Frame();
        EXPECT_EQ(hero.playerMoveState()->value, c.state) << "target " << c.target.x << "," << c.target.y;
    }
}

}  // namespace
}  // namespace battle::testing
