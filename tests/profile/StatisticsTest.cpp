// The room's battle time and joystick time count only while enemies are fought.

#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "profile/systems/StatisticsSystem.h"

namespace {

// A quarter is exact in binary, so the sums below can be compared with EXPECT_EQ and need no
// tolerance.
constexpr float DELTA = 0.25f;

TEST(StatisticsTest, CountsOnlyInBattleWhileAnEnemyIsLeft) {
    Contexts contexts;
    contexts.global().SetTime(0.0f, DELTA, DELTA, DELTA);
    contexts.global().SetLevelState(LevelState::BATTLE);
    contexts.input().SetJoystickInput(engine::Vec2{0, 1}, JoystickState::Dragging, false, false);
    contexts.progress().SetStatisticsRoom(0.0f, 0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f, 0.0f,
                                          std::map<int, float>{}, std::map<int, float>{});
    StatisticsSystem system(contexts);
    const StatisticsRoomComponent& room = *contexts.progress().statisticsRoom();

    system.Execute();  // no room built
    // The level data is null; setting the component is what separates this step from the one
    // before. With no enemy, the time still stands at 0.
    contexts.game().SetLevel(std::shared_ptr<LevelData>{});
    system.Execute();  // an empty room
    EXPECT_EQ(room.battleTime, 0.0f);

    GameEntity& enemy = contexts.game().CreateEntity();
    enemy.AddEnemy(EnemyData{});
    system.Execute();
    EXPECT_EQ(room.battleTime, DELTA);
    EXPECT_EQ(room.joystickHoldTime, DELTA);

    contexts.input().joystickInput()->state = JoystickState::None;
    system.Execute();
    // Letting go of the stick stops only the joystick time; the battle time goes on to 0.5.
    EXPECT_EQ(room.battleTime, 2 * DELTA);
    EXPECT_EQ(room.joystickHoldTime, DELTA);

    // The enemy and the level are still there, so the level state alone has to stop the count.
    contexts.global().ReplaceLevelState(LevelState::PAUSE);
    system.Execute();
    EXPECT_EQ(room.battleTime, 2 * DELTA);
}

}  // namespace
