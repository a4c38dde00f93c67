// The hero's and the enemies' views over the real templates, models and clips of the build's
// resource folder: what each component change does to the animator, the bar, the status marks
// and the colliders, and that a pooled view starts clean for its next entity.

#include "ActorFixture.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "presentation/views/HealthBar.h"

namespace {

using namespace actors;

// The tests change components on an entity, let Frames deliver the change events and run the
// animation, and then read the animator, bar, marks or colliders of the linked view. That order
// matters, since a replaced component reaches the view through the event systems that Frames
// executes. Hero and Foe return the view and leave its entity in last, so each test takes the
// entity before it spawns another actor. The equipment screen's tests also drive the view by
// direct calls, and the bar's own test builds a bare world without the fixture.
class ActorViewTest : public ActorFixture {
protected:
    // The fades work on this alpha, which is separate from the on and off switches that Shown
    // reads.
    static float Alpha(const HealthBar& bar) { return bar.progress->color.a; }
    // Asks the whole hierarchy, so the fill counts as hidden whether it or a parent, such as the
    // bar's own object, is switched off.
    static bool Shown(const HealthBar& bar) { return bar.progress->gameObject().activeInHierarchy(); }
};

TEST_F(ActorViewTest, EveryStarterActorHasTheClipsItsAnimatorAsksFor) {
    engine::ModelLibrary& models = engine::ModelLibrary::Of(world);
    auto expect = [&](const char* model, std::initializer_list<const char*> clips) {
        // A fatal assertion in a lambda leaves just the lambda, so a missing model skips its own
        // clips and the other actors are still checked.
        ASSERT_TRUE(models.Find(model)) << model;
        for (const char* clip : clips)
            EXPECT_TRUE(models.Clips(model).Find(clip)) << model << " lacks " << clip;
    };
    expect("Hero", {"idle", "run", "run_left", "run_right", "run_back", "throw", "death", "revive",
                    "idle_inv", "idle_inv_deep"});
    for (const char* enemy : ENEMIES) expect(enemy, {"idle", "run", "windup", "attack", "death"});
}

TEST_F(ActorViewTest, TheHeroRunsTheWayHisMoveStateSays) {
    struct Case {
        PlayerMoveState before, state;
        const char* shown;
    };
    // Each case gets a hero of its own, and the pairs cover setting off from standing, changing
    // direction while running and coming to a stop.
    for (const Case& c : {Case{PlayerMoveState::IDLE, PlayerMoveState::RUN, "run"},
                          Case{PlayerMoveState::IDLE, PlayerMoveState::RUN_LEFT, "run_left"},
                          Case{PlayerMoveState::RUN, PlayerMoveState::RUN_RIGHT, "run_right"},
                          Case{PlayerMoveState::RUN_LEFT, PlayerMoveState::RUN_BACK, "run_back"},
                          Case{PlayerMoveState::RUN_BACK, PlayerMoveState::IDLE, "idle"}}) {
        Player& view = Hero();
        GameEntity& hero = *last;
        // The starting move is played in first, so the second replacement is the transition under
        // test. With RUN_BACK before IDLE, for example, "idle" proves that he stopped and not that
        // he never moved.
        hero.ReplacePlayerMoveState(c.before);
        Frames(0.2f);
        hero.ReplacePlayerMoveState(c.state);
        Frames(0.2f);
        EXPECT_EQ(view.animator->currentState(), c.shown) << static_cast<int>(c.state);
        // Unlinks the view and gives it back to the pool before the next case spawns its hero.
        Remove(hero);
    }
}

TEST_F(ActorViewTest, TheThrowFollowsTheAttackSpeedThenGivesWayToTheLatestMove) {
    for (float speed : {1.0f, 2.5f}) {
        Player& view = Hero();
        GameEntity& hero = *last;
        Frames(0.1f);
        hero.ReplaceAttackTrigger(0, speed);
        // Frames(FRAME) runs exactly one frame, so the trigger has to take effect on the first
        // frame after its event.
        Frames(FRAME);
        EXPECT_EQ(view.animator->currentState(), "throw");
        EXPECT_FLOAT_EQ(view.animator->GetFloat(Player::ATTACK_SPEED), speed);
        hero.ReplacePlayerMoveState(PlayerMoveState::RUN);  // he sets off mid-throw
        Frames(0.15f);
        // About 0.17 s have passed since the trigger. At speed 1 that is 0.17 s of the throw,
        // which is still playing; at speed 2.5 it is about 0.42 s, and the throw is already over.
        EXPECT_EQ(view.animator->currentState(), speed > 2 ? "run" : "throw") << speed;
        Frames(0.4f);
        EXPECT_EQ(view.animator->currentState(), "run") << speed;
        Remove(hero);
    }
}

TEST_F(ActorViewTest, DeathFadesTheBarAndHoldsTheHeroDownUntilHeIsRevived) {
    Player& view = Hero();
    GameEntity& hero = *last;
    Frames(0.2f);
    EXPECT_FLOAT_EQ(Alpha(*view.healthBar), 1.0f);
    hero.ReplaceHealth(0.f, 100.f);
    hero.AddDeath(0.5f);
    Frames(0.3f);
    EXPECT_EQ(view.animator->currentState(), "death");
    EXPECT_FLOAT_EQ(Alpha(*view.healthBar), 0.0f);
    // This move must neither end the death pose nor be lost: it is the one he takes up after the
    // revival further down.
    hero.ReplacePlayerMoveState(PlayerMoveState::RUN);  // the joystick while he lies there
    Frames(0.5f);
    EXPECT_EQ(view.animator->currentState(), "death");

    hero.isRevive(true);
    Frames(FRAME);
    EXPECT_EQ(view.animator->currentState(), "revive");
    Frames(1.0f);
    EXPECT_EQ(view.animator->currentState(), "run") << "back on his feet, he takes up the latest move";
    EXPECT_FLOAT_EQ(Alpha(*view.healthBar), 1.0f);
}

TEST_F(ActorViewTest, TheHeroTurnsAndGrowsOnlyHisModelAndSizesHisCollider) {
    Player& view = Hero();
    GameEntity& hero = *last;
    hero.AddRotation(90.f);
    hero.AddVisualSize(1.5f);
    hero.AddCollisionRadius(0.5f);
    Frames(FRAME);
    // Euler angles come back in radians from the quaternion, hence the conversion and the small
    // tolerance. The turn lands on the body, while the view's root stays at zero.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(view.body->localRotation()).z), 90.f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(view.Transform()->localRotation()).z), 0.f, 1e-3f);
    EXPECT_EQ(view.body->localScale(), engine::Vec3(1.5f));
    // The collider takes the component's radius as it is: the visual size of 1.5 does not multiply
    // it, which would give 0.75.
    EXPECT_FLOAT_EQ(view.circleCollider->radius(), 0.5f);
    hero.ReplaceBodyActive(false);
    Frames(FRAME);
    EXPECT_FALSE(view.body->gameObject().activeSelf());
}

TEST_F(ActorViewTest, TheHeroHoldsTheWeaponOfHisRecordAndTheEquipmentScreenCanChangeIt) {
    // The id picks the library record at 102 - 101 = 1, whose prefab is WeaponBoneCleaver, and the
    // view shows the model that belongs to it.
    Player& view = Hero({0, 0}, CLEAVER);
    // Fatal on a mismatch, because the lines below index the list directly.
    ASSERT_EQ(view.weapons.size(), WEAPONS.size());
    // Names come in the order of view.weapons, so the comparison with two held weapons depends on
    // that order too.
    auto held = [&] {
        std::vector<std::string> names;
        for (const WeaponObject& weapon : view.weapons)
            if (weapon.gameObject->activeSelf()) names.push_back(weapon.gameObject->name());
        return names;
    };
    EXPECT_EQ(held(), std::vector<std::string>{"WeaponBoneCleaver"});
    // Index 0 is the axe, which is switched off at this point: the models hang under the hand
    // whether held or not.
    EXPECT_EQ(view.weapons[0].gameObject->parent()->name(), "weapon") << "in his hand";
    view.SetWeapon(AXE);
    EXPECT_EQ(held(), std::vector<std::string>{"WeaponRustyAxe"});
    view.SetWeapon(999);
    EXPECT_TRUE(held().empty()) << "an id no model has shows no weapon";
    // Two models of one id are both held.
    view.weapons[1].id = AXE;
    view.SetWeapon(AXE);
    EXPECT_EQ(held(), (std::vector<std::string>{"WeaponRustyAxe", "WeaponBoneCleaver"}));
}

TEST_F(ActorViewTest, TheEquipmentScreensPosesNeedNoEntity) {
    // Made straight from the template, with no pool, Link or entity, so no component event can
    // reach this view and its poses come from direct calls.
    Player& view = *world.templates().Instantiate(BattleTemplates::PLAYER, *root)->Get<Player>();
    EXPECT_FLOAT_EQ(view.healthBar->progress->color.a, 0.0f) << "no bar on the equipment screen";
    view.SetWeapon(AXE);
    view.IdleInv();
    Frames(0.5f);
    EXPECT_EQ(view.animator->currentState(), "idle_inv");
    view.IdleInvDeep();
    Frames(FRAME);
    EXPECT_EQ(view.animator->currentState(), "idle_inv_deep");
    Frames(2.0f);
    EXPECT_EQ(view.animator->currentState(), "idle_inv") << "the flourish plays once";
}

TEST_F(ActorViewTest, EachStatusMarkShowsExactlyWhileItsBitIsSet) {
    Player& player = Hero();
    GameEntity& hero = *last;
    Enemy& enemy = Foe(SLIME);
    GameEntity& slime = *last;
    struct Case {
        // Kept as an int because a case can combine several bits into a value that no single
        // enumerator names.
        int state;
        bool fire, poison, frost, shield;
    };
    using E = EffectViewType;
    auto bits = [](std::initializer_list<E> set) {
        int value = 0;
        for (E bit : set) value |= static_cast<int>(bit);
        return value;
    };
    // The cases run in sequence on the same two actors, so each also checks that earlier marks go
    // out: SHIELD after POISON and FROST must switch two off and, on the hero, one on. FREEZE has
    // no mark here, so alone it leaves them all dark.
    for (const Case& c :
         {Case{bits({E::FIRE}), true, false, false, false},
          Case{bits({E::POISON, E::FROST}), false, true, true, false},
          Case{bits({E::SHIELD}), false, false, false, true},
          Case{bits({E::FREEZE}), false, false, false, false},
          Case{bits({E::FIRE, E::POISON, E::FROST, E::SHIELD, E::FREEZE}), true, true, true, true},
          Case{0, false, false, false, false}}) {
        // Replace serves both actors, although Foe has already added this component and Hero has
        // not.
        hero.ReplaceEffectViewState(static_cast<E>(c.state));
        slime.ReplaceEffectViewState(static_cast<E>(c.state));
        Frames(FRAME);
        EXPECT_EQ(player.marks.fire->activeSelf(), c.fire) << c.state;
        EXPECT_EQ(player.marks.poison->activeSelf(), c.poison) << c.state;
        EXPECT_EQ(player.marks.frost->activeSelf(), c.frost) << c.state;
        EXPECT_EQ(player.marks.shield->activeSelf(), c.shield) << c.state;
        EXPECT_EQ(enemy.marks.fire->activeSelf(), c.fire) << c.state;
        EXPECT_EQ(enemy.marks.poison->activeSelf(), c.poison) << c.state;
        EXPECT_EQ(enemy.marks.frost->activeSelf(), c.frost) << c.state;
        // An enemy has no shield object at all, so the pointer itself is checked and must not be
        // followed.
        EXPECT_EQ(enemy.marks.shield, nullptr);
    }
}

TEST_F(ActorViewTest, AnEnemyWalksWindsUpAttacksAndDiesByItsTriggers) {
    Enemy& view = Foe(SLIME);
    GameEntity& slime = *last;
    struct Step {
        std::function<void()> change;
        const char* shown;
    };
    // The steps build on one another on a single slime. The move trigger set in the first step
    // still holds when the attack ends, which is why the empty step shows "run"; after death the
    // same trigger changes nothing.
    const Step steps[] = {
        {[&] { slime.ReplaceMoveTrigger(true, 0); }, "run"},
        {[&] { slime.ReplacePrepareTrigger(true, 0); }, "windup"},
        {[&] { slime.ReplaceAttackTrigger(0, 1.f); }, "attack"},
        {[&] { slime.ReplacePrepareTrigger(false, 0); }, "attack"},  // the attack plays out
        {[] {}, "run"},                                              // then it walks on
        {[&] { slime.ReplaceMoveTrigger(false, 0); }, "idle"},
        {[&] { slime.AddDeath(0.5f); }, "death"},
        {[&] { slime.ReplaceMoveTrigger(true, 0); }, "death"},
    };
    float wait = 0.1f;
    for (const Step& step : steps) {
        step.change();
        Frames(wait);
        EXPECT_EQ(view.animator->currentState(), step.shown) << step.shown;
        // Sets the wait for the next step, not for this one. The release of the wind-up is
        // therefore checked about 0.7 s into the attack, which is still playing, and the return to
        // "run" about 1.3 s in.
        wait = std::string_view(step.shown) == "attack" ? 0.6f : 0.1f;
    }
}

TEST_F(ActorViewTest, AnEnemysBarShowsOnceHurtAndItsTeleportHidesModelAndBar) {
    Enemy& view = Foe(BAT);
    GameEntity& bat = *last;
    Frames(FRAME);
    EXPECT_FALSE(Shown(*view.healthBar)) << "unhurt";
    bat.ReplaceHealth(24.5f, 40.f);
    Frames(FRAME);
    EXPECT_TRUE(Shown(*view.healthBar));
    ASSERT_NE(view.healthBar->healthText, nullptr) << "an enemy's bar carries its number";
    // Halves round to the even neighbour, so 24.5 reads 24; the bar's own test has 2.5 as 2 and
    // 3.5 as 4.
    EXPECT_EQ(view.healthBar->healthText->text, "24");
    EXPECT_TRUE(view.healthBar->healthText->gameObject().activeSelf());
    // This spawns a hero and moves last on to him; the bat is still reached through the reference
    // taken earlier.
    EXPECT_EQ(Hero().healthBar->healthText, nullptr) << "the hero's bar, always shown, has none";
    // Delivered in a frame of its own before the teleport, so the fill has to keep its share of 25
    // / 40 = 0.625 while hidden and show it again afterwards.
    bat.ReplaceHealth(25.f, 40.f);
    Frames(FRAME);
    bat.ReplaceActive(false);
    Frames(FRAME);
    EXPECT_FALSE(view.body->gameObject().activeInHierarchy());
    EXPECT_FALSE(view.healthBar->gameObject().activeSelf());
    bat.ReplaceActive(true);
    Frames(FRAME);
    EXPECT_TRUE(view.body->gameObject().activeInHierarchy());
    EXPECT_TRUE(Shown(*view.healthBar));
    EXPECT_FLOAT_EQ(view.healthBar->progress->gameObject().transform().localScale().x, 25.f / 40.f);
}

TEST_F(ActorViewTest, EnemyBodiesFollowTheirRecordAndAPooledOneComesBackWithItsCollidersOn) {
    struct Case {
        int id;
        const char* layer;
        float radius;
    };
    for (const Case& c : {Case{SLIME, "EnemyWalking", 0.4f}, Case{BAT, "EnemyFlying", 0.32f},
                          Case{BONE_LORD, "EnemyWalking", 0.88f}}) {
        Enemy& view = Foe(c.id);
        GameEntity& first = *last;
        // No frame has run yet, so layer and radius must be settled by linking. The layer follows
        // the record's group, and the radius is 0.4 times its size: 0.8 gives 0.32 for the bat,
        // 2.2 gives 0.88 for the bone lord.
        EXPECT_EQ(view.bodyCollider->layer(), c.layer) << c.id;
        EXPECT_NEAR(view.bodyCollider->radius(), c.radius, 1e-5f) << c.id;
        EXPECT_TRUE(view.enemyCollider->sensor());
        EXPECT_GT(view.enemyCollider->radius(), view.bodyCollider->radius());
        // Height runs towards negative z, so the bone lord's bar must lie beyond -1.76.
        EXPECT_LT(view.healthBar->gameObject().transform().localPosition().z, -c.radius * 2)
            << "the bar floats above the model";

        // Leaves the view with its colliders off, the state in which the next enemy must not find
        // it.
        first.AddDeath(0.5f);
        first.ReplaceCollisionActive(false);
        Frames(FRAME);
        EXPECT_FALSE(view.enemyCollider->enabled());
        EXPECT_FALSE(view.bodyCollider->enabled());
        // The steps of Remove are written out here because the listener flags can be read only
        // between the unlinking and the destruction of the entity.
        view.Unlink(first);
        EXPECT_FALSE(first.hasHealthListener() || first.hasDeathListener() ||
                     first.hasCollisionActiveListener() || first.hasPositionListener())
            << "no listener is left on the dead enemy";
        world.pool().Despawn(view.gameObject());
        first.Destroy();

        Enemy& reused = Foe(c.id);
        GameEntity& fresh = *last;
        EXPECT_EQ(&reused, &view) << "the pool hands the same view out again";
        // Checked before any Frames call, so the colliders must be on again by the time Foe
        // returns and cannot rely on a later change event.
        EXPECT_TRUE(reused.enemyCollider->enabled());
        EXPECT_TRUE(reused.bodyCollider->enabled());
        Remove(fresh);
    }
}

TEST(HealthBarTest, TheFillShrinksToItsLeftEndAndHidesAtFullHealthWhenAsked) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    engine::GameObject& bar = world.LoadBootScene("Boot").CreateRoot("Bar");
    constexpr float WIDTH = 0.8f;
    HealthBar& health = bar.AddBehaviour<HealthBar>();
    health.background =
        &bar.CreateChild("Background").AddBehaviour<engine::SpriteRenderer>(nullptr, engine::Vec2(1, 0.1f));
    health.progress =
        &bar.CreateChild("Progress").AddBehaviour<engine::SpriteRenderer>(nullptr, engine::Vec2(WIDTH, 0.1f));
    health.healthText = &bar.CreateChild("Text").AddBehaviour<engine::TextRenderer>();
    world.RunFrame(FRAME);

    struct Case {
        bool hide;
        float current, max;
        bool shown;
        float share;
        const char* text;
    };
    // Hiding needs both the request and exactly full health: 50 of 40 still shows, with a fill of
    // 1.25 that is not capped. Below zero, the fill and the number both stop at 0.
    for (const Case& c : {Case{true, 40, 40, false, 1, "40"}, Case{false, 40, 40, true, 1, "40"},
                          Case{true, 10, 40, true, 0.25f, "10"}, Case{true, 50, 40, true, 1.25f, "50"},
                          Case{true, -5, 40, true, 0, "0"}, Case{false, 2.5f, 40, true, 2.5f / 40, "2"},
                          Case{false, 3.5f, 40, true, 3.5f / 40, "4"}}) {
        health.SetHealth(c.hide, c.current, c.max);
        const engine::Transform& fill = health.progress->gameObject().transform();
        EXPECT_EQ(health.background->gameObject().activeSelf(), c.shown) << c.current;
        EXPECT_EQ(health.progress->gameObject().activeSelf(), c.shown) << c.current;
        EXPECT_EQ(health.healthText->gameObject().activeSelf(), c.shown) << c.current;
        EXPECT_FLOAT_EQ(fill.localScale().x, c.share) << c.current;
        // Scaling works about the centre, so the fill moves left by half the width it lost. At a
        // share of 0.25 it is 0.2 wide and shifts by -0.3, which keeps its left end at -0.4, where
        // the full bar of 0.8 has it.
        EXPECT_NEAR(fill.localPosition().x, -(1 - c.share) * WIDTH * 0.5f, 1e-6f) << c.current;
        // The number is written even when the bar is hidden, as the first case shows.
        EXPECT_EQ(health.healthText->text, c.text);
    }

    // A fade leaves the switches alone, and a later fade takes over from an earlier one.
    health.SetHealth(true, 40, 40);
    health.Hide();
    health.Show();
    // Twelve frames are 0.2 s, enough for a fade to reach its end value exactly.
    for (int i = 0; i < 12; ++i) world.RunFrame(FRAME);
    EXPECT_FALSE(health.progress->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(health.progress->color.a, 1.0f);
    health.Hide();
    for (int i = 0; i < 12; ++i) world.RunFrame(FRAME);
    health.SetHealth(true, 20, 40);
    EXPECT_TRUE(health.progress->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(health.progress->color.a, 0.0f) << "faded out, it stays invisible while on";
}

}  // namespace
