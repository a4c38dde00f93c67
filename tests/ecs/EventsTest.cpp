/*
 * Checks how changes to entities reach registered listeners. A test adds or replaces components,
 * runs an event system once, and compares a shared log of calls with the expected order and
 * values. The fixture holds the contexts, one health system and two logging listeners, and its
 * Pass method is the moment at which noted changes are delivered. Flag events and the order inside
 * the event groups are checked the same way with listeners of their own. A log keeps growing over
 * passes, so tests with several passes clear it when they want to see one pass alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/Contexts.h"
#include "ecs/battle/GameEventSystems.h"
#include "ecs/state/GlobalEventSystems.h"
#include "ecs/state/ProfileEventSystems.h"
#include "ecs/state/ProgressEventSystems.h"
#include "engine/entities/EntitiesError.h"

namespace {

// Records each call as "name current/max"; `during` runs inside the call.
class HealthLog final : public IHealthListener {
public:
    // The log is kept by reference so that several listeners can write into one vector and show
    // their common order; the vector must outlive them.
    HealthLog(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    std::function<void(GameEntity&)> during;

    void OnHealth(GameEntity& entity, float current, float max) override {
        // The casts drop fractions, so 70.f of 100.f heard by "a" becomes "a 70/100".
        _log.push_back(_name + " " + std::to_string(static_cast<int>(current)) + "/" +
                       std::to_string(static_cast<int>(max)));
        // The entry is written before the hook runs, so a hook that throws or changes the entity
        // still leaves its call in the log.
        if (during) during(entity);
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class DoorLog final : public IDoorActiveListener {
public:
    int calls = 0;
    void OnDoorActive(GameEntity&) override { ++calls; }
};

class EventsTest : public testing::Test {
protected:
    // Declaration order matters: game and health are built from contexts, and a and b bind to log,
    // so each must come after what it refers to.
    Contexts contexts;
    GameContext& game = contexts.game();
    HealthEventSystem health{contexts};
    std::vector<std::string> log;
    HealthLog a{"a", log};
    HealthLog b{"b", log};

    void Pass() { static_cast<engine::IExecuteSystem&>(health).Execute(); }
    // The health is added before the listener, yet the next pass reports it: the add is what
    // triggers the event, and listeners are looked up at the pass.
    GameEntity& Listened(float current) {
        GameEntity& entity = game.CreateEntity();
        entity.AddHealth(current, 100.f);
        entity.AddHealthListener(a);
        return entity;
    }
};

}  // namespace

TEST_F(EventsTest, OneCallPerPassWithTheValuesHeldAtThePass) {
    GameEntity& bat = Listened(90);
    // Together with the add of 90 these are three changes before one pass; they collapse into one
    // call with the last value, 70.
    bat.ReplaceHealth(80.f, 100.f);
    bat.ReplaceHealth(70.f, 100.f);
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 70/100"));

    log.clear();
    bat.ReplaceHealth(70.f, 100.f);  // equal values still count
    bat.health()->current = 1;       // in place: seen, but it triggers nothing by itself
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 1/100"));

    log.clear();
    // The write bypasses ReplaceHealth, so nothing is noted and the pass has nothing to deliver.
    bat.health()->current = 2;
    Pass();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, NoCallForARemovalForAnEntityWithoutListenersOrAfterTheLastUnregisters) {
    GameEntity& gone = Listened(5);
    // The add was already noted, but the pass finds no health left to report.
    gone.RemoveHealth();
    GameEntity& deaf = game.CreateEntity();
    deaf.AddHealth(3.f, 3.f);
    GameEntity& left = Listened(4);
    left.RemoveHealthListener(a);
    // Removing the last listener takes the listener component away too, rather than leaving an
    // empty list.
    EXPECT_FALSE(left.hasHealthListener());
    Pass();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, TheListenersOfATurnAreThoseRegisteredWhenItBegins) {
    GameEntity& hero = Listened(50);
    hero.AddHealthListener(b);
    HealthLog late{"late", log};
    a.during = [&](GameEntity& entity) {
        entity.RemoveHealthListener(b);  // still called in this turn
        entity.AddHealthListener(late);  // first called at the next change
    };
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 50/100", "b 50/100"));

    log.clear();
    // With the hook still set, the second pass would remove b and add late once more.
    a.during = nullptr;
    hero.ReplaceHealth(40.f, 100.f);
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 40/100", "late 40/100"));
}

// A lone listener is called without a copy of the list, under the same rules as many.
TEST_F(EventsTest, ALoneListenerChangingTheListInItsTurnChangesOnlyLaterTurns) {
    GameEntity& hero = Listened(50);
    HealthLog late{"late", log};
    // The new listener joins before the old one leaves, so the list goes from a, to a and late, to
    // late. The hook need not be cleared afterwards, because a is no longer called.
    a.during = [&](GameEntity& entity) {
        entity.AddHealthListener(late);
        entity.RemoveHealthListener(a);
    };
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 50/100"));

    log.clear();
    hero.ReplaceHealth(40.f, 100.f);
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("late 40/100"));
}

TEST_F(EventsTest, AReplaceByAListenerReachesTheOthersAtTheNextPass) {
    GameEntity& hero = Listened(50);
    hero.AddHealthListener(b);
    // The replace happens in the middle of the pass: b still hears 50, and the new value 10 waits
    // as a fresh change for the next pass.
    a.during = [](GameEntity& entity) { entity.ReplaceHealth(10.f, 100.f); };
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 50/100", "b 50/100"));
    log.clear();
    // Otherwise a would replace the health again in the second pass and queue yet another change.
    a.during = nullptr;
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 10/100", "b 10/100"));
}

TEST_F(EventsTest, AnEntityStrippedOrDestroyedByAnEarlierListenerIsSkipped) {
    GameEntity& first = Listened(1);
    GameEntity& stripped = Listened(2);
    GameEntity& destroyed = Listened(3);
    // The same listener serves three entities, so the hook acts in the first one's turn alone. By
    // then the other two have changes waiting in the same pass, and each must be checked again
    // before its turn.
    a.during = [&](GameEntity& entity) {
        if (&entity != &first) return;
        stripped.RemoveHealth();
        destroyed.Destroy();
        game.CreateEntity();  // must not reuse the destroyed entity's object during the pass
    };
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 1/100"));
    // The count is 1 because the stripped entity is still alive and the entity created in the hook
    // took another object.
    EXPECT_EQ(game.reusableEntitiesCount(), 1);  // released once the pass is over
}

TEST_F(EventsTest, AFailingListenerEndsThePassAndItsEntitiesAreNotDeliveredLater) {
    Listened(1);
    Listened(2);
    // The call is logged before the throw, which leaves "a 1/100" as the single entry. The second
    // entity's change is dropped with the rest of the pass, so the next pass adds nothing.
    a.during = [](GameEntity&) { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(Pass(), std::runtime_error);
    EXPECT_THAT(log, testing::ElementsAre("a 1/100"));
    a.during = nullptr;
    Pass();
    EXPECT_THAT(log, testing::ElementsAre("a 1/100"));
}

TEST_F(EventsTest, AFlagEventFiresWhenTheFlagIsSetWhileClear) {
    DoorActiveEventSystem doors{contexts};
    DoorLog listener;
    GameEntity& door = game.CreateEntity();
    door.AddDoorActiveListener(listener);
    // Three passes follow: clear to set gives the one call, set while already set gives none, and
    // clearing gives none.
    door.isDoorActive(true);
    static_cast<engine::IExecuteSystem&>(doors).Execute();
    door.isDoorActive(true);
    static_cast<engine::IExecuteSystem&>(doors).Execute();
    door.isDoorActive(false);
    static_cast<engine::IExecuteSystem&>(doors).Execute();
    EXPECT_EQ(listener.calls, 1);
}

namespace {

// One object listens to three events so that a single list shows the order in which their systems
// ran.
class ProfileLog final : public IBagListener, public IProfileCrystalListener, public IDungeonsListener {
public:
    std::vector<std::string> calls;
    void OnBag(ProfileEntity&, const std::vector<std::shared_ptr<ItemProfile>>&) override {
        calls.push_back("Bag");
    }
    void OnCrystal(ProfileEntity&, int) override { calls.push_back("Crystal"); }
    void OnDungeons(ProfileEntity&, int, const std::vector<int>&, int, int) override {
        calls.push_back("Dungeons");
    }
};

}  // namespace

TEST(EventGroupsTest, EachGroupHoldsItsContextsEventsInTheOrderOfTheirComponents) {
    Contexts contexts;
    // The counts are fixed by hand: adding or removing an event system in a group means changing
    // its number here.
    EXPECT_EQ(GameEventSystems(contexts).count(), 22);
    EXPECT_EQ(GlobalEventSystems(contexts).count(), 9);
    EXPECT_EQ(ProfileEventSystems(contexts).count(), 12);
    EXPECT_EQ(ProgressEventSystems(contexts).count(), 6);

    // The prefix of a shared class's event does not count: ProfileCrystal runs between Bag and
    // Dungeons.
    ProfileEventSystems events(contexts);
    ProfileContext& profile = contexts.profile();
    ProfileLog listener;
    // The components are set, and below replaced, in the reverse of the expected order. The order
    // of the calls can then come from the group alone, not from the order of the changes.
    profile.SetDungeons(0, std::vector<int>{}, 0, 0).AddDungeonsListener(listener);
    profile.SetCrystal(0).AddProfileCrystalListener(listener);
    profile.SetBag(std::vector<std::shared_ptr<ItemProfile>>{}).AddBagListener(listener);
    profile.ReplaceDungeons(1, std::vector<int>{}, 0, 0);
    profile.ReplaceCrystal(5);
    profile.ReplaceBag(std::vector<std::shared_ptr<ItemProfile>>{});
    // Each component was both set and replaced before this single run, and still each listener
    // method is called once.
    events.Execute();
    EXPECT_THAT(listener.calls, testing::ElementsAre("Bag", "Crystal", "Dungeons"));
}
