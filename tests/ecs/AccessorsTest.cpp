/*
 * Checks how components are added, replaced, removed and looked up through the typed accessors of
 * entities and contexts. Each test gets new Contexts from the fixture, so its entities, pools and
 * counts start empty. Misuse is expected to throw EntitiesError, and where the wording matters
 * FailureText turns the error into text to compare. Together the cases show which calls tolerate a
 * missing or existing component and which refuse it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameListeners.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/entities/EntitiesError.h"

namespace {

// Gives the message of an EntitiesError, or "no failure" when the action ends normally, so a
// missing throw shows up as a text mismatch. Other exceptions pass through and fail the test.
template <class Action>
std::string FailureText(Action action) {
    try {
        action();
    } catch (const engine::EntitiesError& error) {
        return error.what();
    }
    return "no failure";
}

// Does nothing when called; the list tests need just two listeners with different addresses.
class Silent final : public IHealthListener {
public:
    void OnHealth(GameEntity&, float, float) override {}
};

class AccessorsTest : public testing::Test {
protected:
    Contexts contexts;
    GameContext& game = contexts.game();
};

}  // namespace

TEST_F(AccessorsTest, DataFamilyFillsPooledInstancesAndNeverWritesTheHeldOne) {
    GameEntity& bat = game.CreateEntity();
    GameEntity& rat = game.CreateEntity();
    EXPECT_EQ(bat.health(), nullptr);
    EXPECT_FALSE(bat.hasHealth());

    bat.AddHealth(10, 20);  // ints fill float fields as a typed call would
    // Held to show what becomes of such a pointer. After bat's replace it still reads 10, and
    // after rat's add it reads 1, a value of another entity. A component pointer is therefore good
    // only until the next replace or remove.
    HealthComponent* first = bat.health();
    EXPECT_EQ(first->current, 10);
    EXPECT_EQ(first->max, 20);

    bat.ReplaceHealth(5.f, 20.f);  // a new instance; the old one goes to the pool
    EXPECT_NE(bat.health(), first);
    EXPECT_EQ(first->current, 10);
    rat.AddHealth(1.f, 2.f);  // refills the pooled instance, every field overwritten
    EXPECT_EQ(rat.health(), first);
    EXPECT_EQ(first->current, 1);
    EXPECT_EQ(first->max, 2);

    rat.ReplacePosition(engine::Vec2(1, 2));  // a replace adds when absent
    EXPECT_EQ(rat.position()->value, engine::Vec2(1, 2));
    rat.RemoveHealth();
    EXPECT_FALSE(rat.hasHealth());
    // Remove needs the component to be there and Add needs it to be absent; Replace works in both
    // cases.
    EXPECT_THROW(rat.RemoveHealth(), engine::EntitiesError);
    EXPECT_THROW(bat.AddHealth(1.f, 1.f), engine::EntitiesError);
}

TEST_F(AccessorsTest, FlagSetterDoesNothingWhenUnchanged) {
    GameEntity& wall = game.CreateEntity();
    // Listens to both adding and removing, so a count of 0 shows that a setter call announced
    // nothing at all.
    auto removed = game.CreateCollector(GameMatcher::Destroyed(), engine::GroupEvent::AddedOrRemoved);
    wall.isDestroyed(false);
    EXPECT_EQ(removed->count(), 0);
    wall.isDestroyed(true);
    wall.isDestroyed(true);
    EXPECT_TRUE(wall.isDestroyed());
    // Emptied so that the count below speaks for the repeated call alone.
    removed->ClearCollectedEntities();
    wall.isDestroyed(true);
    EXPECT_EQ(removed->count(), 0);  // no replacement, no announcement

    GameEntity& door = game.CreateEntity();
    door.isDestroyed(true);
    // Both entities hold the very same flag instance, so a flag component cannot carry data of one
    // entity.
    EXPECT_EQ(door.GetComponent(GameComponentsLookup::Destroyed),
              wall.GetComponent(GameComponentsLookup::Destroyed));
    wall.isDestroyed(false);
    EXPECT_FALSE(wall.isDestroyed());
    wall.Destroy();
    EXPECT_THROW(wall.isDestroyed(true), engine::EntitiesError);
}

TEST_F(AccessorsTest, UniqueHelpersSetReplaceAndRemoveOneEntity) {
    EXPECT_FALSE(game.hasLevel());
    EXPECT_EQ(game.levelEntity(), nullptr);
    // level() throws when there is no holder, while levelEntity() gives null and hasLevel() gives
    // false, so those two are the ones to ask first.
    EXPECT_EQ(FailureText([&] { game.level(); }), "Game has no entity with LevelComponent!");

    game.ReplaceLevel(std::shared_ptr<LevelData>());  // sets when missing
    GameEntity* level = game.levelEntity();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(FailureText([&] { game.SetLevel(std::shared_ptr<LevelData>()); }),
              "Could not set Level!\nGame already has an entity with LevelComponent!\n"
              "You should check if the context already has a levelEntity before setting it or use "
              "context.ReplaceLevel().");
    // A replace on an existing holder keeps the entity, so pointers to it and its other components
    // stay good.
    game.ReplaceLevel(std::shared_ptr<LevelData>());
    EXPECT_EQ(game.levelEntity(), level);

    level->AddHealth(1.f, 1.f);
    game.RemoveLevel();  // the entity goes, with everything on it
    EXPECT_FALSE(level->isEnabled());
    EXPECT_THROW(game.RemoveLevel(), engine::EntitiesError);

    game.CreateEntity().AddAim(3);  // a plain add beside a holder makes the next lookup fail
    game.CreateEntity().AddAim(4);
    EXPECT_THROW(game.aimEntity(), engine::EntitiesError);
}

TEST_F(AccessorsTest, UniqueFlagsCreateAndDestroyTheirEntity) {
    InputContext& input = contexts.input();
    // Turning an absent flag off creates no entity, and turning it on twice still leaves one.
    // Turning it off destroys that entity, which takes the count back to 0.
    input.isDoubleTap(false);
    EXPECT_EQ(input.count(), 0);
    input.isDoubleTap(true);
    input.isDoubleTap(true);
    EXPECT_EQ(input.count(), 1);
    EXPECT_TRUE(input.doubleTapEntity()->isDoubleTap());
    input.isDoubleTap(false);
    EXPECT_FALSE(input.isDoubleTap());
    EXPECT_EQ(input.count(), 0);

    EXPECT_EQ(FailureText([&] {
                  // The first call succeeds, so the text compared is that of the second.
                  input.SetJoystickInput(engine::Vec2(0, 0), JoystickState::None, false, false);
                  input.SetJoystickInput(engine::Vec2(0, 0), JoystickState::None, false, false);
              }),
              "Could not set JoystickInput!\nInput already has an entity with JoystickInputComponent!\n"
              "You should check if the context already has a joystickInputEntity before setting it or use "
              "context.ReplaceJoystickInput().");
}

TEST_F(AccessorsTest, ListenerListsGrowAndShrinkOnTheSameList) {
    GameEntity& hero = game.CreateEntity();
    Silent a;
    Silent b;
    hero.AddHealthListener(a);
    hero.AddHealthListener(a);  // repeats are kept
    hero.AddHealthListener(b);
    EXPECT_THAT(hero.healthListener()->value, testing::ElementsAre(&a, &a, &b));

    // Takes out one entry a call: {a, a, b} becomes {a, b}.
    hero.RemoveHealthListener(a);
    EXPECT_THAT(hero.healthListener()->value, testing::ElementsAre(&a, &b));
    // With false the component stays even when its list runs empty. By default, as with the last
    // removal of b below, it goes together with its last listener.
    hero.RemoveHealthListener(a, false);
    hero.RemoveHealthListener(b, false);  // kept, empty, and replaced
    ASSERT_TRUE(hero.hasHealthListener());
    EXPECT_TRUE(hero.healthListener()->value.empty());
    hero.AddHealthListener(b);
    hero.RemoveHealthListener(b);
    EXPECT_FALSE(hero.hasHealthListener());
    EXPECT_THAT(FailureText([&] { hero.RemoveHealthListener(b); }),
                testing::HasSubstr("it has no HealthListener!"));
}

TEST_F(AccessorsTest, MatchersAreCachedAndPrintNames) {
    EXPECT_EQ(&GameMatcher::Health(), &GameMatcher::Health());
    EXPECT_EQ(GameMatcher::Active().allOf(), std::vector<int>{0});
    EXPECT_EQ(GameMatcher::Health().ToString(), "AllOf(Health)");
    // The same two components, given in another order and as indices instead of matchers, must
    // lead to the same group object.
    const engine::Matcher levelGone = GameMatcher::AllOf(GameMatcher::Destroyed(), GameMatcher::Level());
    EXPECT_EQ(levelGone.ToString(), "AllOf(Destroyed, Level)");
    EXPECT_EQ(&game.GetGroup(levelGone), &game.GetGroup(GameMatcher::AllOf(GameComponentsLookup::Level,
                                                                           GameComponentsLookup::Destroyed)));
}

TEST_F(AccessorsTest, SharedClassesHaveAnIndexInEachContextAndOneInterface) {
    ProfileContext& profile = contexts.profile();
    ProgressContext& progress = contexts.progress();
    profile.SetGold(100);
    progress.SetGold(7);
    // The shared interface lets code change gold without knowing the context. Each context still
    // has its own entity, so 100 becomes 90 in the profile while the 7 in progress stays.
    IGoldEntity& purse = *profile.goldEntity();
    IGoldEntity& takings = *progress.goldEntity();
    purse.ReplaceGold(90);
    EXPECT_EQ(profile.gold()->value, 90);
    EXPECT_EQ(takings.gold()->value, 7);
    // The same component has a different index in each context, so an index from one lookup must
    // not be used on another context's entities.
    EXPECT_EQ(ProfileComponentsLookup::Gold, 11);
    EXPECT_EQ(ProgressComponentsLookup::Gold, 32);
    EXPECT_THAT(FailureText([&] { progress.SetGold(1); }),
                testing::StartsWith("Could not set Gold!\nProgress"));
}
