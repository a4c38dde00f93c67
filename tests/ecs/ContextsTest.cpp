/*
 * Checks that game entities get their creation index as id, that the lookup by id follows
 * destroying and re-keying, and that the shared Contexts can be reset. SubscribeId has to run
 * before entities are created, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/entities/EntitiesError.h"

namespace {

class IdsTest : public testing::Test {
protected:
    IdsTest() { ContextsIdExtensions::SubscribeId(contexts); }
    Contexts contexts;
    GameContext& game = contexts.game();
};

}  // namespace

TEST_F(IdsTest, EveryGameEntityHoldsItsCreationIndexAsIdWhenCreated) {
    int seenInsideCreate = -1;
    // Subscribed after the id handler, so the id is already set when this one runs.
    game.SubscribeEntityCreated([&](engine::ContextBase&, engine::Entity& entity) {
        seenInsideCreate = static_cast<GameEntity&>(entity).id()->value;
    });
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    EXPECT_EQ(first.id()->value, 0);
    EXPECT_EQ(second.id()->value, 1);
    EXPECT_EQ(seenInsideCreate, 1);  // given before the creator's other subscribers and adds

    first.Destroy();
    GameEntity& reused = game.CreateEntity();
    // The same object comes back with a new id, 2 instead of 0. A kept pointer may thus refer to a
    // different entity, while a kept id does not.
    EXPECT_EQ(&reused, &first);
    EXPECT_EQ(reused.id()->value, 2);
    EXPECT_EQ(game.GetGroup(GameMatcher::Id()).count(), 2);
}

TEST_F(IdsTest, GetEntityWithIdFindsTheLivingOnly) {
    GameEntity& bat = game.CreateEntity();
    GameEntity& rat = game.CreateEntity();
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, 1), &rat);
    bat.Destroy();
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, 0), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, 7), nullptr);
    rat.ReplaceId(40);  // re-keyed: gone from the old key, found under the new one
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, 1), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, 40), &rat);
}

TEST(ContextsTest, SharedInstanceIsMadeOnceAndResetRestartsEveryContext) {
    Contexts& root = Contexts::sharedInstance();
    EXPECT_EQ(&root, &Contexts::sharedInstance());
    root.global().SetCheats(true);
    root.progress().CreateEntity();
    root.Reset();
    EXPECT_EQ(root.global().count(), 0);
    // Indices start again from 0 after a reset, so ids kept from before it must be dropped.
    EXPECT_EQ(root.progress().CreateEntity().creationIndex(), 0);
    // Lets go of the shared instance so that its state does not reach later tests; `root` must not
    // be used after it.
    Contexts::sharedInstance(nullptr);
}

TEST(ContextsTest, AddIdRefusesAnEntityOfAnotherContext) {
    Contexts contexts;
    engine::Entity& other = contexts.global().CreateEntity();
    EXPECT_THROW(ContextsIdExtensions::AddId(contexts.global(), other), engine::EntitiesError);
}
