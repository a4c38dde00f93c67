/*
 * Checks matchers by themselves and then the groups a context builds from them. A matcher is a set
 * of component indices with all, any and none parts, and the context keeps one group per equal
 * matcher. Changes made through the entities move them in and out of the groups, and the tests
 * read the result back as creation indices, which start at 0 in each new context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/entities/EntitiesError.h"

using namespace fixture;
using engine::Matcher;

namespace {

// Reads the members through a snapshot, in group order, as creation indices that can be compared
// with plain numbers.
std::vector<int> Indices(engine::Group<engine::Entity>& group) {
    std::vector<int> indices;
    for (engine::Entity& entity : group.Snapshot()) indices.push_back(entity.creationIndex());
    return indices;
}

}  // namespace

TEST(MatcherTest, EqualOverTheSameIndicesAndPrintsNames) {
    Matcher named = Matcher::AllOf({POSITION, HEALTH}).NoneOf({DEAD});
    named.SetComponentNames(NAMES);
    // Neither the order, a repeated index nor the component names count for equality: only one
    // side was given names here.
    EXPECT_EQ(named, Matcher::AllOf({HEALTH, POSITION, HEALTH}).NoneOf({DEAD}));
    EXPECT_EQ(named.ToString(), "AllOf(Health, Position).NoneOf(Dead)");
    // Without names a matcher prints the bare indices, so NAME shows as 3.
    EXPECT_EQ(Matcher::AnyOf({NAME, 7}).ToString(), "AnyOf(3, 7)");
    EXPECT_FALSE(Matcher::AllOf({HEALTH}) == Matcher::AnyOf({HEALTH}));

    Matcher health = Matcher::AllOf({HEALTH});
    health.SetComponentNames(NAMES);
    // Matchers can be merged into one. The indices come out sorted, 0 before 2, and the names are
    // found although only the second matcher has them.
    EXPECT_EQ(Matcher::AllOf({Matcher::AllOf({DEAD}), health}).ToString(), "AllOf(Health, Dead)");
}

TEST(MatcherTest, MatchesAllAnyAndNone) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    AddHealth(entity, 1);
    EXPECT_TRUE(Matcher::AllOf({HEALTH}).Matches(entity));
    EXPECT_FALSE(Matcher::AllOf({HEALTH, POSITION}).Matches(entity));
    EXPECT_TRUE(Matcher::AnyOf({HEALTH, POSITION}).Matches(entity));
    // The parts are joined by "and": the entity has Health, but neither Name nor Position, so the
    // whole fails.
    EXPECT_TRUE(Matcher::AllOf({HEALTH}).WithAnyOf({NAME, POSITION}).Matches(entity) == false);
    SetDead(entity);
    EXPECT_FALSE(Matcher::AllOf({HEALTH}).NoneOf({DEAD}).Matches(entity));
}

TEST(GroupTest, OneGroupPerMatcherFilledWithWhatExists) {
    Context context;
    AddHealth(context.CreateEntity(), 1);
    context.CreateEntity();
    auto& group = context.GetGroup(Matcher::AllOf({HEALTH}));
    EXPECT_EQ(&group, &context.GetGroup(Matcher::AllOf({HEALTH})));
    EXPECT_EQ(group.count(), 1);
    auto& pair = context.GetGroup(Matcher::AllOf({POSITION, HEALTH}));
    EXPECT_EQ(&pair, &context.GetGroup(Matcher::AllOf({HEALTH, POSITION})));
    // TOTAL is 4 and the last component index is 3, so the context refuses it.
    EXPECT_THROW(context.GetGroup(Matcher::AllOf({TOTAL})), engine::EntitiesError);
    // A matcher made of exclusions alone is refused as well.
    EXPECT_THROW(context.GetGroup(Matcher().NoneOf({DEAD})), engine::EntitiesError);
}

TEST(GroupTest, MembersStayInCreationOrderWhateverOrderTheyJoin) {
    Context context;
    auto& group = context.GetGroup(Matcher::AllOf({HEALTH}).NoneOf({DEAD}));
    std::vector<engine::Entity*> entities;
    for (int i = 0; i < 4; ++i) entities.push_back(&context.CreateEntity());
    // Health is added in the order 3, 0, 2, 1, yet the group must list 0, 1, 2, 3.
    for (int i : {3, 0, 2, 1}) AddHealth(*entities[i], 1);
    EXPECT_EQ(Indices(group), (std::vector<int>{0, 1, 2, 3}));

    SetDead(*entities[2]);
    ReplaceHealth(*entities[1], 5);  // a replace keeps the place
    EXPECT_EQ(Indices(group), (std::vector<int>{0, 1, 3}));
    // Losing the flag lets entity 2 back in, at its old place between 1 and 3 and not at the end.
    entities[2]->RemoveComponent(DEAD);
    EXPECT_EQ(Indices(group), (std::vector<int>{0, 1, 2, 3}));
}

TEST(GroupTest, ASnapshotWalkToleratesCreatingAndDestroying) {
    Context context;
    auto& group = context.GetGroup(Matcher::AllOf({HEALTH}));
    for (int i = 0; i < 4; ++i) AddHealth(context.CreateEntity(), static_cast<float>(i));

    std::vector<int> visited;
    // The loop walks the members as they were at its start, 0 to 3, and passes over those that
    // have left by their turn.
    for (engine::Entity& entity : group.Snapshot()) {
        visited.push_back(entity.creationIndex());
        if (entity.creationIndex() == 0) {
            group.entities()[1]->Destroy();                // gone before its turn: skipped
            // The destroy above has already closed the gap, so position 1 now holds entity 2. That
            // leaves 0 and 3 to visit, and the new entity gets creation index 4.
            group.entities()[1]->RemoveComponent(HEALTH);  // left the group: skipped
            AddHealth(context.CreateEntity(), 9);          // reuses entity 1's object: not visited
            for (engine::Entity& inner : group.Snapshot()) (void)inner;  // a nested walk
        }
    }
    EXPECT_THAT(visited, testing::ElementsAre(0, 3));
    EXPECT_EQ(Indices(group), (std::vector<int>{0, 3, 4}));
}

TEST(GroupTest, SingleEntityIsNoneTheOneOrAFailure) {
    Context context;
    auto& group = context.GetGroup(Matcher::AllOf({NAME}));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    engine::Entity& one = context.CreateEntity();
    AddName(one, "hero");
    EXPECT_EQ(group.GetSingleEntity(), &one);
    AddName(context.CreateEntity(), "twin");
    // Caught by hand because the message is checked too. The group's matcher was made without
    // names, so it prints NAME as 3.
    try {
        group.GetSingleEntity();
        FAIL() << "a second holder must fail";
    } catch (const engine::EntitiesError& error) {
        EXPECT_STREQ(error.what(),
                     "Group(AllOf(3)) holds 2 entities where at most one was expected!\n"
                     "A single entity's component must not be added to a second entity.");
    }
}
