// The bot's choices played in the real simulation of a run, its steering written into the input
// as the joystick writes it: a room whose way to the door runs around a wall and a row of traps,
// with an enemy hidden behind the wall.

#include "BotPlay.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"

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

}  // namespace
}  // namespace run_testing
