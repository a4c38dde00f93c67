/*
 * Checks the life of entities and their components: creation, pooling of component instances,
 * error texts, owners and reuse. A context creates an entity and holds the first retain on it;
 * destroying the entity strips its components and gives up that retain, and the object can be
 * reused once no other owner holds it. Many tests compare addresses, since reuse shows only in the
 * same object coming back. Misuse is expected to throw an EntitiesError whose text the tests
 * compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/entities/EntitiesError.h"

using namespace fixture;
using engine::EntitiesError;
using testing::HasSubstr;

namespace {

// Returns the text of the error that the action throws. An action that does not throw yields "no
// failure", which matches no expected text, so the check fails with a readable message. Other
// kinds of exception pass through.
template <class Action>
std::string FailureText(Action action) {
    try {
        action();
    } catch (const EntitiesError& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace

TEST(EntityTest, CreationIndicesCountEveryEntityAndReuseKeepsTheObject) {
    Context context;
    engine::Entity& first = context.CreateEntity();
    engine::Entity& second = context.CreateEntity();
    EXPECT_EQ(first.creationIndex(), 0);
    EXPECT_EQ(second.creationIndex(), 1);

    first.Destroy();
    engine::Entity& third = context.CreateEntity();
    EXPECT_EQ(&third, &first);            // the object is recycled ...
    EXPECT_EQ(third.creationIndex(), 2);  // ... under the next index
    EXPECT_TRUE(third.isEnabled());
    EXPECT_EQ(context.count(), 2);
}

TEST(EntityTest, ARemovedInstanceIsTheOneTheNextAddOfItsIndexFills) {
    Context context;
    engine::Entity& a = context.CreateEntity();
    engine::Entity& b = context.CreateEntity();
    AddHealth(a, 10);
    // The address is kept to recognise the instance later, after it has gone through the pool.
    Health* removed = a.Get<Health>(HEALTH);
    a.RemoveComponent(HEALTH);
    EXPECT_EQ(context.componentPool(HEALTH).size(), 1u);

    AddHealth(b, 70, 80);
    EXPECT_EQ(b.Get<Health>(HEALTH), removed);
    EXPECT_EQ(b.Get<Health>(HEALTH)->current, 70);
    EXPECT_TRUE(context.componentPool(HEALTH).empty());

    // The pool is empty at this point, so the new value needs another instance, and the old one
    // returns to the pool.
    ReplaceHealth(b, 5);  // the replaced instance goes back too
    EXPECT_NE(b.Get<Health>(HEALTH), removed);
    EXPECT_THAT(context.componentPool(HEALTH), testing::ElementsAre(removed));
}

TEST(EntityTest, SharedFlagInstancesAreNeverPooled) {
    Context context;
    engine::Entity& a = context.CreateEntity();
    engine::Entity& b = context.CreateEntity();
    SetDead(a);
    SetDead(b);
    // Both entities point to one shared instance. In the pool it could be handed out as if it were
    // free while another entity still uses it.
    EXPECT_EQ(a.GetComponent(DEAD), b.GetComponent(DEAD));
    a.RemoveComponent(DEAD);
    // Removal and destruction are two ways for a component to leave an entity, and neither may
    // pool the flag.
    b.Destroy();
    EXPECT_TRUE(context.componentPool(DEAD).empty());
}

TEST(EntityTest, MisuseFailsWithTextsThatNameTheComponentAndTheEntity) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    AddHealth(entity, 1);
    EXPECT_EQ(FailureText([&] { AddHealth(entity, 2); }),
              "Could not add Health of Entity_0(Health) in Test: the entity already has it; replace it, or "
              "remove it first.");
    EXPECT_EQ(FailureText([&] { entity.RemoveComponent(POSITION); }),
              "Could not remove Position of Entity_0(Health) in Test: the entity does not have it.");

    // From here the entity has no components, so removing Health could also fail as absent; the
    // text shows that being destroyed is reported first.
    entity.Destroy();
    EXPECT_THAT(FailureText([&] { AddPosition(entity, 0, 0); }), HasSubstr("the entity is destroyed."));
    EXPECT_THAT(FailureText([&] { ReplaceHealth(entity, 0); }), HasSubstr("Could not replace Health"));
    EXPECT_THAT(FailureText([&] { entity.RemoveComponent(HEALTH); }), HasSubstr("the entity is destroyed."));
    EXPECT_EQ(FailureText([&] { entity.Destroy(); }),
              "Could not destroy Entity_0() in Test: it is already destroyed.");
    // The entity is still destroyed, yet the bad index is what gets reported.
    EXPECT_THAT(FailureText([&] { entity.AddComponent(TOTAL, nullptr); }),
                HasSubstr("there is no such component index."));
}

TEST(EntityTest, ReplaceAddsWhenAbsentAndDestroyRemovesEverything) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    // The entity has no health yet, so the replace acts as an add.
    ReplaceHealth(entity, 3);
    AddName(entity, "bat");
    EXPECT_TRUE(entity.HasComponent(HEALTH));
    EXPECT_EQ(entity.ToString(), "Entity_0(Health, Name)");
    entity.Destroy();
    EXPECT_FALSE(entity.HasComponent(HEALTH));
    EXPECT_FALSE(entity.HasComponent(NAME));
    EXPECT_EQ(context.componentPool(HEALTH).size(), 1u);
    EXPECT_EQ(context.componentPool(NAME).size(), 1u);
}

TEST(EntityTest, RetainIsTrackedByOwner) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    // Owners are told apart by address alone; these ints serve just as distinct addresses.
    int owner = 0;
    int stranger = 0;
    entity.Retain(&owner);
    EXPECT_EQ(entity.retainCount(), 2);  // the context holds one
    EXPECT_THAT(FailureText([&] { entity.Retain(&owner); }), HasSubstr("the owner retains it already."));
    EXPECT_THAT(FailureText([&] { entity.Release(&stranger); }),
                HasSubstr("the owner holds no retain of it."));

    // A destroyed entity that an owner still holds is not reused until it is released.
    entity.Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    // The first entity is destroyed but still retained, so creation must take another object.
    EXPECT_NE(&context.CreateEntity(), &entity);
    // The context's retain ended with Destroy, so this is the last one, and releasing it makes the
    // object reusable.
    entity.Release(&owner);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_EQ(&context.CreateEntity(), &entity);
}

TEST(EntityTest, CreatedAnnouncementComesBeforeCreateReturns) {
    Context context;
    std::vector<int> announced;
    context.SubscribeEntityCreated([&](engine::ContextBase&, engine::Entity& entity) {
        announced.push_back(entity.creationIndex());
        // The listener already changes the entity during its creation, and the caller receives it
        // with that component in place.
        AddHealth(entity, static_cast<float>(entity.creationIndex()));
    });
    engine::Entity& entity = context.CreateEntity();
    EXPECT_THAT(announced, testing::ElementsAre(0));
    ASSERT_TRUE(entity.HasComponent(HEALTH));
}

TEST(EntityTest, ResetDestroysEverythingAndRestartsTheCount) {
    Context context;
    context.CreateEntity();
    AddHealth(context.CreateEntity(), 1);
    context.Reset();
    EXPECT_EQ(context.count(), 0);
    // The index starts again at 0, although two entities were created before the reset.
    EXPECT_EQ(context.CreateEntity().creationIndex(), 0);
}

// A hand-over walks inline and spilled owners in one go: the giver may be in either, and a taker
// that already holds a retain fails wherever it is.
TEST(EntityTest, AHandOverAmongManyOwnersFindsTheGiverAndRefusesAHoldingTaker) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    // Six owners and the context make 7 retains, enough to fill the inline places and spill over.
    int owners[6] = {};
    for (int& owner : owners) entity.Retain(&owner);
    int taker = 0;
    entity.HandOver(&owners[5], &taker);  // a spilled giver
    EXPECT_FALSE(entity.IsRetainedBy(&owners[5]));
    EXPECT_TRUE(entity.IsRetainedBy(&taker));
    EXPECT_THAT(FailureText([&] { entity.HandOver(&owners[0], &taker); }),
                HasSubstr("the owner retains it already."));
    // Here the taker has held its retain since the loop, whereas the taker above got its own
    // through a hand-over.
    EXPECT_THAT(FailureText([&] { entity.HandOver(&owners[4], &owners[0]); }),
                HasSubstr("the owner retains it already."));
    // owners[5] gave its retain away above, so it fails as a giver, even though giver and taker
    // are the same.
    EXPECT_THAT(FailureText([&] { entity.HandOver(&owners[5], &owners[5]); }),
                HasSubstr("the owner holds no retain of it."));
    entity.HandOver(&owners[0], &owners[5]);  // an inline giver, a new taker
    EXPECT_TRUE(entity.IsRetainedBy(&owners[5]));
    EXPECT_FALSE(entity.IsRetainedBy(&owners[0]));
    // Still 7: a hand-over moves a retain without changing the count, and the refused ones left it
    // alone.
    EXPECT_EQ(entity.retainCount(), 7);
}

TEST(EntityTest, ManyOwnersAreTrackedLikeFew) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    int owners[7] = {};
    for (int& owner : owners) entity.Retain(&owner);
    EXPECT_EQ(entity.retainCount(), 8);
    // A second retain is refused for the owner added last, not just for one of the first few.
    EXPECT_THROW(entity.Retain(&owners[6]), EntitiesError);
    // Release from the middle of the inline ones and of the spilled ones, then the rest.
    for (int i : {1, 5, 0, 6, 3, 2, 4}) {
        // The order 1, 5, 0, 6, 3, 2, 4 leaves gaps in both storage areas, so each release must
        // find its owner wherever it has ended up.
        entity.Release(&owners[i]);
        EXPECT_FALSE(entity.IsRetainedBy(&owners[i]));
    }
    EXPECT_EQ(entity.retainCount(), 1);
    // What remains is the context's own retain, which lasts until Destroy.
    EXPECT_TRUE(entity.IsRetainedBy(&context));
    entity.Retain(&owners[0]);
    entity.HandOver(&owners[0], &owners[1]);
    EXPECT_FALSE(entity.IsRetainedBy(&owners[0]));
    // The giver lost its retain in the hand-over just above, so it has nothing left to pass on.
    EXPECT_THROW(entity.HandOver(&owners[0], &owners[2]), EntitiesError);
    entity.Destroy();  // it stays until its last owner lets go
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    // owners[1] received the retain from owners[0] and is now the last owner; its release makes
    // the object reusable.
    entity.Release(&owners[1]);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}
