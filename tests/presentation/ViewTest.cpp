// The view base and its contact bridge, with real physics: what touches a view's object reaches
// its entity's lists, once per report, and nothing reaches an entity that is no longer linked.

#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/View.h"

namespace {

// Runs views against a real physics world and checks what arrives in the components of their
// entities. Shown() creates an entity, spawns a template and links the two; a test then moves
// bodies and runs frames, since contacts are found in the physics step. Reports name the other
// side by entity id, so ids must be handed out before the first entity exists.
constexpr float FRAME = 1.f / 60;

class ViewTest : public ::testing::Test {
protected:
    ViewTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        root = &world.LoadBootScene("Boot").CreateRoot("Game");
        // Templates and ids come first: Shown() spawns by template name, and the tests compare the
        // ids found in the contact lists.
        BattleTemplates::Register(world.templates());
        ContextsIdExtensions::SubscribeId(contexts);
    }

    /// An entity with a view of the template at `at`.
    GameEntity& Shown(std::string_view name, engine::Vec2 at) {
        GameEntity& entity = contexts.game().CreateEntity();
        // Position and the empty contact lists are added before Link, so that linking can place
        // the view at once and a contact has a list to go to.
        entity.AddPosition(at);
        entity.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
        entity.AddTrigger(std::vector<int>{}, std::vector<int>{});
        View* view = world.pool().Spawn(name, *root)->Get<View>();
        view->Link(entity);
        entity.AddView(static_cast<IView*>(view));
        return entity;
    }

    // The clock and the random source stand above the world because members are built in
    // declaration order and the world is given both.
    engine::ManualClock clock{0};
    engine::Random random{1};
    Contexts contexts;
    engine::World world;
    engine::GameObject* root = nullptr;
};

TEST_F(ViewTest, AViewFollowsItsEntityAndForgetsItOnUnlink) {
    GameEntity& wall = Shown(BattleTemplates::WALL, {2, 3});
    IView& view = *wall.view()->value;
    EXPECT_EQ(view.Transform()->worldPosition(), engine::Vec3(2, 3, 0));
    // Unlinking and linking again makes Link itself apply the rotation, so the angle is checked
    // without a frame being run.
    wall.AddRotation(90.f);
    view.Unlink(wall);
    view.Link(wall);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(view.Transform()->localRotation()).z), 90.f, 1e-3f);
    view.Unlink(wall);
    EXPECT_FALSE(wall.hasPositionListener()) << "no listener is left behind on the old entity";
}

TEST_F(ViewTest, ContactsReachBothEntitiesListsAndExitsCarryNoPoint) {
    GameEntity& hero = Shown(BattleTemplates::PLAYER, {0, 0});
    // This component is what makes the wall's record say player = true, while the hero's record of
    // the wall says false.
    hero.AddPlayer(PlayerData{});
    GameEntity& wall = Shown(BattleTemplates::WALL, {0, 1});
    world.RunFrame(FRAME);
    hero.view()->value->Body()->MovePosition({0, 0.5f});
    world.RunFrame(FRAME);
    ASSERT_EQ(hero.collision()->enter.size(), 1u);
    const CollisionData& touch = hero.collision()->enter.front();
    EXPECT_EQ(touch.eid, wall.id()->value);
    EXPECT_FALSE(touch.player);
    EXPECT_NE(touch.normal, engine::Vec2(0, 0));
    ASSERT_EQ(wall.collision()->enter.size(), 1u);
    EXPECT_TRUE(wall.collision()->enter.front().player);

    // Setting the position puts the body far away at once, unlike MovePosition, which the physics
    // step carries out. The contact ends, and its exit record has zero for both point and normal.
    hero.view()->value->Body()->position({0, -3});
    world.RunFrame(FRAME);
    ASSERT_EQ(hero.collision()->exit.size(), 1u);
    EXPECT_EQ(hero.collision()->exit.front().point, engine::Vec2(0, 0));
    EXPECT_EQ(hero.collision()->exit.front().normal, engine::Vec2(0, 0));
}

TEST_F(ViewTest, AnOverlapReachesTheTriggerListOnlyWhileTheViewIsLinked) {
    GameEntity& hero = Shown(BattleTemplates::PLAYER, {1.5f, 0});
    GameEntity& trap = Shown(BattleTemplates::TRAP, {3, 0});
    world.RunFrame(FRAME);
    hero.view()->value->Body()->MovePosition({2.5f, 0});
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);  // the step after the move finds the overlap
    ASSERT_EQ(hero.trigger()->enter, std::vector<int>{trap.id()->value});

    hero.view()->value->Body()->position({1.5f, 0});
    world.RunFrame(FRAME);
    // Empties the list from the first overlap, so the check at the end speaks only of what
    // happened after Unlink.
    hero.trigger()->enter.clear();
    IView& view = *hero.view()->value;
    view.Unlink(hero);
    view.Transform()->gameObject().Get<engine::Rigidbody>()->MovePosition({2.5f, 0});
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_TRUE(hero.trigger()->enter.empty());
}

}  // namespace
