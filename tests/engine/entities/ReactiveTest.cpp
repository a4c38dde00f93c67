/*
 * Follows changes from a group into a collector and on to a reactive system. A collector notes
 * each entity once when its chosen group event happens and retains it until cleared. A reactive
 * system, when run, takes what its collector gathered, filters it and hands the rest to Execute,
 * holding the entities for that time. Retain counts show who still holds an entity: 1 means the
 * context alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixture.h"
#include "engine/entities/ReactiveSystem.h"

using namespace fixture;
using engine::GroupEvent;
using engine::Matcher;

namespace {

// Keeps the order in which the collector first noted the entities, which the tests rely on.
std::vector<int> Collected(const engine::Collector& collector) {
    std::vector<int> indices;
    for (engine::Entity* entity : collector.collectedEntities()) indices.push_back(entity->creationIndex());
    return indices;
}

// Records what it is handed, optionally throwing or destroying from inside Execute.
class HealthSystem final : public engine::ReactiveSystem<engine::Entity> {
public:
    explicit HealthSystem(Context& context)
        : ReactiveSystem(context.CreateCollector(Matcher::AllOf({HEALTH}))) {}

    std::vector<int> seen;
    // Taken inside Execute, since the system's own hold on the entities is gone once the pass is
    // over.
    std::vector<int> retainsDuringExecute;
    bool fail = false;

protected:
    // An entity may have lost its Health between being collected and the pass, so it is checked
    // again here.
    bool Filter(engine::Entity& entity) override { return entity.HasComponent(HEALTH); }
    void Execute(std::span<engine::Entity* const> entities) override {
        for (engine::Entity* entity : entities) {
            seen.push_back(entity->creationIndex());
            retainsDuringExecute.push_back(entity->retainCount());
        }
        // Throws only after recording, so the entities have been handed over when the failure
        // happens.
        if (fail) throw std::runtime_error("listener failed");
    }
};

// Calls through the interface because the Execute with a span, declared in HealthSystem, hides the
// one without arguments.
void RunPass(engine::IExecuteSystem& system) {
    system.Execute();
}

}  // namespace

TEST(CollectorTest, AddedSeesAddsAndReplacesOncePerEntity) {
    Context context;
    auto collector = context.CreateCollector(Matcher::AllOf({HEALTH}));
    engine::Entity& a = context.CreateEntity();
    engine::Entity& b = context.CreateEntity();
    AddHealth(b, 1);
    AddHealth(a, 1);
    ReplaceHealth(b, 2);
    ReplaceHealth(b, 3);
    a.RemoveComponent(HEALTH);  // a removal is not an addition, and takes nothing back
    // b was changed first, so its index 1 comes before 0, and its two replaces add no second
    // entry.
    EXPECT_EQ(Collected(*collector), (std::vector<int>{1, 0}));

    collector->ClearCollectedEntities();
    AddPosition(b, 0, 0);  // another index changes nothing here
    EXPECT_EQ(collector->count(), 0);
}

TEST(CollectorTest, RemovedAndAddedOrRemoved) {
    Context context;
    auto removed = context.CreateCollector(Matcher::AllOf({HEALTH}), GroupEvent::Removed);
    auto both = context.CreateCollector({{Matcher::AllOf({HEALTH}), GroupEvent::AddedOrRemoved}});
    engine::Entity& a = context.CreateEntity();
    AddHealth(a, 1);
    EXPECT_EQ(removed->count(), 0);
    EXPECT_EQ(both->count(), 1);
    ReplaceHealth(a, 2);  // told to groups as a removal, then an addition
    EXPECT_EQ(removed->count(), 1);
    // The replace raised both events, but a was already collected, so the count stays at 1.
    EXPECT_EQ(both->count(), 1);
}

TEST(CollectorTest, HoldsDestroyedEntitiesUntilCleared) {
    Context context;
    auto collector = context.CreateCollector(Matcher::AllOf({HEALTH}), GroupEvent::Removed);
    engine::Entity& entity = context.CreateEntity();
    AddHealth(entity, 1);
    entity.Destroy();
    EXPECT_EQ(collector->count(), 1);
    // The collector still retains the destroyed entity, so its object cannot be handed out again.
    // Once the collector is cleared, the next CreateEntity returns that very object.
    EXPECT_NE(&context.CreateEntity(), &entity);
    collector->ClearCollectedEntities();
    EXPECT_EQ(&context.CreateEntity(), &entity);
}

TEST(CollectorTest, DeactivatedCollectsNothing) {
    Context context;
    auto collector = context.CreateCollector(Matcher::AllOf({HEALTH}));
    AddHealth(context.CreateEntity(), 1);
    collector->Deactivate();
    // Deactivating also drops what was collected before, not just what comes later.
    EXPECT_EQ(collector->count(), 0);
    AddHealth(context.CreateEntity(), 1);
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    AddHealth(context.CreateEntity(), 1);
    // Only the third entity counts. The one given Health while the collector was off is not made
    // up for.
    EXPECT_EQ(collector->count(), 1);
}

TEST(ReactiveSystemTest, ExecutesFilteredEntitiesOnceAndHoldsThemMeanwhile) {
    Context context;
    HealthSystem system(context);
    // With nothing collected, the pass must not hand over anything.
    RunPass(system);
    EXPECT_TRUE(system.seen.empty());

    engine::Entity& a = context.CreateEntity();
    engine::Entity& b = context.CreateEntity();
    AddHealth(a, 1);
    ReplaceHealth(a, 2);
    AddHealth(b, 1);
    b.RemoveComponent(HEALTH);  // collected, then filtered out
    RunPass(system);
    // a was added and replaced but is delivered once. b, with creation index 1, no longer has
    // Health and is filtered out.
    EXPECT_THAT(system.seen, testing::ElementsAre(0));
    EXPECT_THAT(system.retainsDuringExecute, testing::ElementsAre(2));  // the context and the system
    EXPECT_EQ(a.retainCount(), 1);

    system.seen.clear();
    RunPass(system);  // nothing new
    EXPECT_TRUE(system.seen.empty());
}

TEST(ReactiveSystemTest, ReleasesAlsoWhenExecuteThrowsAndDoesNotRedeliver) {
    Context context;
    HealthSystem system(context);
    engine::Entity& entity = context.CreateEntity();
    AddHealth(entity, 1);
    system.fail = true;
    EXPECT_THROW(RunPass(system), std::runtime_error);
    // The system's hold must end on the failing path too, or the entity could not be reused after
    // a destroy.
    EXPECT_EQ(entity.retainCount(), 1);

    system.fail = false;
    system.seen.clear();
    // The failed pass had already taken the entity out of the collector, so a second pass finds
    // nothing.
    RunPass(system);
    EXPECT_TRUE(system.seen.empty());
}

TEST(ReactiveSystemTest, AnEntityDestroyedBeforeThePassIsFilteredOut) {
    Context context;
    HealthSystem system(context);
    engine::Entity& entity = context.CreateEntity();
    AddHealth(entity, 1);
    entity.Destroy();
    RunPass(system);
    // Destroying took the Health component away, so Filter turns the entity down.
    EXPECT_TRUE(system.seen.empty());
    // The collector's hold kept the object from being reusable until this pass released it.
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}
