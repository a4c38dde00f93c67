/*
 * Covers three helpers built around the context. Systems runs its members phase by phase, and a
 * shared log shows the order. PrimaryEntityIndex listens to a group and maps one key to one
 * entity, following adds, replaces and removals. EntityLink ties an entity to an outside object by
 * its address and retains the entity as long as the link lasts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Fixture.h"
#include "engine/entities/EntitiesError.h"
#include "engine/entities/EntityLink.h"
#include "engine/entities/PrimaryEntityIndex.h"
#include "engine/entities/Systems.h"

using namespace fixture;
using engine::Matcher;

namespace {

// Takes part in all three phases and logs each one under its name. The log is held by reference,
// so it must outlive the system.
class Step final : public engine::IInitializeSystem,
                   public engine::IExecuteSystem,
                   public engine::ICleanupSystem {
public:
    Step(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Initialize() override { _log.push_back("init " + _name); }
    void Execute() override { _log.push_back("execute " + _name); }
    void Cleanup() override { _log.push_back("cleanup " + _name); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// Has only the execute phase, so a Systems object must pass it over when initializing and cleaning
// up.
class ExecuteOnly final : public engine::IExecuteSystem {
public:
    explicit ExecuteOnly(std::vector<std::string>& log) : _log(log) {}
    void Execute() override { _log.push_back("execute only"); }

private:
    std::vector<std::string>& _log;
};

using NameIndex = engine::PrimaryEntityIndex<engine::Entity, Name, std::string>;

// Gives the index the key for a component; the string is returned by value, so it does not depend
// on the component staying alive.
std::string KeyOf(const Name& name) {
    return name.value;
}

}  // namespace

TEST(SystemsTest, RunMembersStepByStepInTheOrderAddedAndNestedInPlace) {
    std::vector<std::string> log;
    auto inner = std::make_unique<engine::Systems>();
    // Filled before it is moved into the outer systems below, as the pointer is empty afterwards.
    inner->Add(std::make_unique<Step>("b", log)).Add(std::make_unique<ExecuteOnly>(log));
    engine::Systems systems;
    systems.Add(std::make_unique<Step>("a", log)).Add(std::move(inner)).Add(std::make_unique<Step>("c", log));

    systems.Initialize();
    systems.Execute();
    systems.Cleanup();
    // Each phase runs through the whole tree before the next begins. The nested b and "execute
    // only" stand between a and c, where inner was added.
    EXPECT_THAT(log,
                testing::ElementsAre("init a", "init b", "init c", "execute a", "execute b", "execute only",
                                     "execute c", "cleanup a", "cleanup b", "cleanup c"));
}

TEST(PrimaryEntityIndexTest, KeysFollowAddReplaceRemoveAndDestroy) {
    Context context;
    engine::Entity& early = context.CreateEntity();
    AddName(early, "early");
    context.AddEntityIndex(
        std::make_unique<NameIndex>("Name", context.GetGroup(Matcher::AllOf({NAME})), NAME, KeyOf));
    auto& index = context.GetEntityIndex<NameIndex>("Name");
    EXPECT_EQ(index.GetEntity("early"), &early);  // what existed is indexed at once

    engine::Entity& bat = context.CreateEntity();
    AddName(bat, "bat");
    EXPECT_EQ(index.GetEntity("bat"), &bat);
    ReplaceName(bat, "big bat");  // the old key goes, the new one comes
    EXPECT_EQ(index.GetEntity("bat"), nullptr);
    EXPECT_EQ(index.GetEntity("big bat"), &bat);
    // One hold is the context's and the other the index's; the replace must not have left a third.
    EXPECT_EQ(bat.retainCount(), 2);

    bat.Destroy();
    // No explicit removal is needed, because destroying an entity takes it out of the group the
    // index listens to.
    EXPECT_EQ(index.GetEntity("big bat"), nullptr);
    early.RemoveComponent(NAME);
    // The index is empty only if each way out, destroy and component removal, took its key along.
    EXPECT_EQ(index.count(), 0);
}

TEST(PrimaryEntityIndexTest, FailsForASecondEntityUnderAKeyAndForAMissingIndex) {
    Context context;
    context.AddEntityIndex(
        std::make_unique<NameIndex>("Name", context.GetGroup(Matcher::AllOf({NAME})), NAME, KeyOf));
    AddName(context.CreateEntity(), "door");
    // The key "door" already belongs to the first entity, so the add itself throws instead of
    // moving the key.
    EXPECT_THROW(AddName(context.CreateEntity(), "door"), engine::EntitiesError);
    // An index name can be used once per context, even for an index over the same group.
    EXPECT_THROW(context.AddEntityIndex(std::make_unique<NameIndex>(
                     "Name", context.GetGroup(Matcher::AllOf({NAME})), NAME, KeyOf)),
                 engine::EntitiesError);
    try {
        context.GetEntityIndex<NameIndex>("Id");
        FAIL();
    } catch (const engine::EntitiesError& error) {
        EXPECT_STREQ(error.what(), "Context Test has no entity index named \"Id\".");
    }
}

TEST(EntityLinkTest, RetainsWhileLinkedAndFindsTheEntityByTheObject) {
    Context context;
    engine::Entity& entity = context.CreateEntity();
    // The link is given the address of its View, and that address is what FindLinkedEntity is
    // asked for.
    struct View {
        engine::EntityLink link{this};
    };
    {
        View view;
        View other;
        EXPECT_EQ(context.FindLinkedEntity(&view), nullptr);
        view.link.Link(entity);
        EXPECT_EQ(view.link.entity(), &entity);
        EXPECT_EQ(context.FindLinkedEntity(&view), &entity);
        EXPECT_EQ(context.FindLinkedEntity(&other), nullptr);
        EXPECT_EQ(entity.retainCount(), 2);
        // A link holds one entity at a time; linking again without unlinking first fails, even
        // with the same entity.
        EXPECT_THROW(view.link.Link(entity), engine::EntitiesError);

        view.link.Unlink();
        EXPECT_EQ(context.FindLinkedEntity(&view), nullptr);
        EXPECT_EQ(entity.retainCount(), 1);
        // Unlinking an empty link fails too, so the two calls must come in pairs.
        EXPECT_THROW(view.link.Unlink(), engine::EntitiesError);
        // Left linked on purpose, so that the end of the scope has to give back the hold.
        other.link.Link(entity);
    }  // a link unlinks when its object goes
    EXPECT_EQ(entity.retainCount(), 1);
}
