/*
 * Checks the size that fits a room's width to a screen, then runs the two camera systems by hand
 * on a small world without a window. The rig, the hero and the systems are there before the level
 * is set; the first system then places the rig for the room, and the second follows the hero
 * afterwards.
 */
#include "presentation/camera/CameraSystems.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "presentation/camera/CameraController.h"

TEST(CameraSystemsTest, TheRoomsWidthAndAUnitEachSideFillTheScreen) {
    struct Case {
        float roomWidth, screenWidth, screenHeight, size;
    };
    // (W × 0.5 + 1) × (height ÷ width): an 11-cell room on 540 x 960 shows 13 units across.
    for (const Case& c :
         {Case{11, 540, 960, 6.5f * 960.0f / 540.0f}, Case{9, 900, 1200, 5.5f * 1200.0f / 900.0f},
          Case{11, 1080, 2520, 6.5f * 2520.0f / 1080.0f}}) {
        const float size = CameraInitializeSystem::FittingSize(c.roomWidth, c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(size, c.size);
        // The view is 2 × size high and width/height as wide: the room plus the margins.
        EXPECT_FLOAT_EQ(2.0f * size * c.screenWidth / c.screenHeight, c.roomWidth + 2.0f);
    }
}

namespace {

TEST(CameraSystemsTest, EachRoomStartsAtTheHerosHeightAndTheRigFollowsOnlyHisHeight) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    Contexts contexts;
    engine::World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    engine::GameObject& rigObject = world.LoadBootScene("Boot").CreateRoot("CameraRig");
    CameraController& rig = BuildCameraRig(rigObject);
    // Both x and y are off, so the check below shows that a new room resets the one and takes the
    // other from the hero.
    rig.Transform().worldPosition({3, -20, 0});  // where the last room left it, say
    contexts.global().SetGame(&rigObject.transform(), &rig);
    GameEntity& hero = contexts.game().CreateEntity();
    hero.AddPlayer(PlayerData{});
    // The hero stands off the middle line, so a rig that copied his x would end at 1.5 instead of
    // 0.
    hero.AddPosition(engine::Vec2(1.5f, 7.5f));
    CameraInitializeSystem init(contexts, world);
    CameraMoveSystem move(contexts);

    LibRoom room;
    room.size = {11, 15};
    room.blocks.emplace(11, 15);
    contexts.game().SetLevel(std::make_shared<LevelData>(room));
    static_cast<engine::IExecuteSystem&>(init).Execute();
    EXPECT_EQ(rig.Transform().worldPosition(), engine::Vec3(0, 7.5f, 0));
    // This world was given no screen, so the expected size is that of a 0 x 0 one. NaN never
    // equals itself, so the check also demands that a zero screen does not produce it.
    EXPECT_EQ(rig.InitSize(), CameraInitializeSystem::FittingSize(11, 0, 0));
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::Camera()).count(), 1);

    // He moves 4 units to the left as well as up; only the 9 may reach the rig.
    hero.ReplacePosition(engine::Vec2(-4.0f, 9.0f));
    move.Execute();
    EXPECT_EQ(rig.Transform().worldPosition(), engine::Vec3(0, 9.0f, 0));
}

}  // namespace
