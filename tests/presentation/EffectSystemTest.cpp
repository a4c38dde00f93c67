/*
 * Sends good and bad effect requests through the effect system in one frame and checks which of
 * them become objects. A request is an entity that carries an effect name, a target, a place and a
 * height. Execute spawns an object from the pool for each one it can show, places it under the
 * target and hands it the request if it has an effect script. The two cleanups then have to remove
 * all the requests, shown or not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/room/LevelData.h"
#include "battle/run/CleanupSystems.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectSystem.h"
#include "services/PrefabsAsset.h"

namespace {

/// Where its object stood when it woke: where a particle burst would start.
class WakePlace final : public engine::Behaviour {
public:
    // A place no request here asks for, so an object that was not woken fails the comparison.
    engine::Vec3 at{-100.0f};

protected:
    // Reads the place at the moment of waking. This catches a spawn that activates the object
    // first and moves it afterwards, which the final position alone would hide.
    void OnEnable() override { at = transform().worldPosition(); }
};

/// An effect script that only says it was handed its request.
class Told final : public Effect {
public:
    int inits = 0;
    void Init(GameEntity& entity) override {
        Effect::Init(entity);
        ++inits;
    }
};

TEST(EffectSystemTest, RequestsAreShownWhenTheyCanBeAndAlwaysEndWithTheFrame) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    Contexts contexts;
    engine::World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    engine::GameObject& root = world.LoadBootScene("Boot").CreateRoot("Game");
    world.templates().Register("Splash",
                               [](engine::GameObject& splash) { splash.AddBehaviour<WakePlace>(); });
    world.templates().Register("Told", [](engine::GameObject& told) { told.AddBehaviour<Told>(); });
    world.templates().Register("Uncatalogued", [](engine::GameObject&) {});
    // Shifts the root so that local and world places differ: local x 1 has to read as world x 11.
    root.transform().localPosition({10, 0, 0});
    ContextsIdExtensions::SubscribeId(contexts);
    contexts.global().SetGame(&root.transform(), nullptr);
    PrefabsAsset catalogue;
    catalogue.effectsPrefab = {"Splash", "Told"};
    contexts.global().SetPrefabs(&catalogue);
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
    // Two equal requests in one frame must give two objects, not one shared between them.
    request("Splash", EffectSystem::ROOT_TARGET);
    request("Splash", EffectSystem::ROOT_TARGET);
    request("Nothing", EffectSystem::ROOT_TARGET);
    request("Uncatalogued", EffectSystem::ROOT_TARGET);  // a template, but not the battle's
    request("Splash", 999);                              // names no entity
    request("Told", EffectSystem::ROOT_TARGET);
    effects.Execute();
    // Six requests, three objects: two splashes and the script. The unknown name, the uncatalogued
    // template and the missing target are dropped.
    EXPECT_EQ(world.pool().inUseCount(), 3u);
    EXPECT_EQ(root.child(0).transform().localPosition(), engine::Vec3(1, 2, -0.5f));
    EXPECT_EQ(root.child(0).Get<WakePlace>()->at, engine::Vec3(11, 2, -0.5f)) << "it woke where it goes";
    // Children stand in the order of the requests, so the script follows the two splashes.
    const Told* told = root.child(2).Get<Told>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->inits, 1);
    EXPECT_EQ(told->transform().localPosition(), engine::Vec3(1, 2, -0.5f));
    // The effect system's cleanup comes before the destroying one, and dropped requests must be
    // gone as well.
    effects.Cleanup();
    cleanup.Cleanup();
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::Effect()).count(), 0);
}

}  // namespace
