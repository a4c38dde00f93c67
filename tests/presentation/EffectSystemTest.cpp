#include <gtest/gtest.h>

#include <memory>

#include "battle/room/LevelData.h"
#include "battle/run/CleanupSystems.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "presentation/EffectSystem.h"

namespace {

TEST(EffectSystemTest, RequestsAreShownWhenTheyCanBeAndAlwaysEndWithTheFrame) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    Contexts contexts;
    engine::World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    engine::GameObject& root = world.LoadBootScene("Boot").CreateRoot("Game");
    world.templates().Register("Splash", [](engine::GameObject&) {});
    ContextsIdExtensions::SubscribeId(contexts);
    contexts.global().SetGame(&root.transform(), nullptr);
    LibRoom room;
    room.size = {3, 3};
    room.blocks.emplace(3, 3);
    contexts.game().SetLevel(std::make_shared<LevelData>(room));
    EffectSystem effects(contexts, world.pool());
    DestroyCleanupSystem cleanup(contexts, &world.pool());

    auto request = [&](const char* name, int target) {
        contexts.game().CreateEntity().AddEffect(std::string(name), target, engine::Vec2(1, 2), 0.5f,
                                                 glm::vec4(1.f));
    };
    request("Splash", EffectSystem::ROOT_TARGET);
    request("Splash", EffectSystem::ROOT_TARGET);
    request("Nothing", EffectSystem::ROOT_TARGET);
    request("Splash", 999);  // names no entity
    effects.Execute();
    EXPECT_EQ(world.pool().inUseCount(), 2u);
    EXPECT_EQ(root.child(0).transform().localPosition(), engine::Vec3(1, 2, -0.5f));
    effects.Cleanup();
    cleanup.Cleanup();
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::Effect()).count(), 0);
}

}  // namespace
