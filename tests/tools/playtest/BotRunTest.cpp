// The bot's choices played in the real simulation of a run, its steering written into the input
// as the joystick writes it: a room whose way to the door runs around a wall and a row of traps,
// with an enemy hidden behind the wall, and a cleared room left from a trap.

#include "BotPlay.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace run_testing {
namespace {

constexpr float LONG_ENOUGH = 60;  // game seconds

TEST_F(BotPlayTest, TheBotFindsTheHiddenEnemyAndLeavesAroundTheTraps) {
    const int room = AddRoom(
        1, {"....D....", ".........", "..^^^^^..", ".........", "....E....", "..#####..", "....@...."});
    Dungeon({room});
    Start();
    ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, saveFile.get());
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, LONG_ENOUGH));
    const float health = contexts.game().playerEntity()->health()->current;

    const bool won = BotPlaysUntil([&] { return levelState() == LevelState::WIN; }, LONG_ENOUGH);
    ASSERT_TRUE(won);
    EXPECT_EQ(CountGame(GameMatcher::Enemy()), 0);
    EXPECT_FLOAT_EQ(contexts.game().playerEntity()->health()->current, health) << "no trap was crossed";
}

// From a trap no way is wide open, not even from its middle; backing up there first, a third of a
// cell off it, the bot would turn back and forth for good.
TEST_F(BotPlayTest, FromATrapInAClearedRoomTheBotStepsOffItAndLeaves) {
    const int room =
        AddRoom(1, {"....D....", ".........", ".........", "....^....", ".........", "....@...."});
    Dungeon({room});
    Start();
    ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, saveFile.get());
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::POST_BATTLE; }, LONG_ENOUGH));
    GameEntity& hero = *contexts.game().playerEntity();
    const engine::Vec2 onTrap{0.0f, 2.84f};  // the trap's middle is at (0, 2.5)
    hero.ReplacePosition(onTrap);
    hero.view()->value->Body()->position(onTrap);
    hero.ReplaceHealth(1e6f, 1e6f);  // the trap bites while he stands on it

    EXPECT_TRUE(BotPlaysUntil([&] { return levelState() == LevelState::WIN; }, 10))
        << "state " << static_cast<int>(levelState()) << " at " << hero.position()->value.x << ", "
        << hero.position()->value.y;
}

}  // namespace
}  // namespace run_testing
