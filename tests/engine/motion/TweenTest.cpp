// Tweens reach their values on their own clock, and nothing of them survives their object.

#include "engine/motion/Tween.h"
#include "engine/scene/WorldFixture.h"

namespace engine::testing {
namespace {

/// A sprite's alpha, as the render layer will give it.
class Tint : public Behaviour, public Fadable {
public:
    float alpha() const override { return _alpha; }
    void alpha(float value) override { _alpha = value; }

private:
    float _alpha = 1.0f;
};

// Gives each test one object in a new world, the world's own tweens and a counter of completions.
// Frames are a sixtieth of a second, so a tween of 0.5 s takes 30.
class TweenTest : public WorldTest {
protected:
    Tweens& tweens = Tweens::Of(world);
    GameObject& object = Root("object");
    Transform& transform = object.transform();
    int completions = 0;
    // The callback adds to the fixture's counter through this, so tests can share one count over
    // several tweens.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

TEST_F(TweenTest, MoveFollowsItsEaseAndCompletesOnceOnTheTarget) {
    transform.localPosition({0, 0, 0});
    tweens.Move(transform, {10, 0, 0}, {.duration = 1.0f, .ease = Ease::Linear, .onComplete = Count()});
    // Half of the second has passed and the ease is linear, so x is half of 10.
    Frames(30);
    EXPECT_NEAR(transform.worldPosition().x, 5.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    Frames(31);
    // Compared exactly: the last step must write the target itself and not a rounded value near
    // it.
    EXPECT_EQ(transform.worldPosition(), Vec3(10, 0, 0)) << "the end value is written exactly";
    EXPECT_EQ(completions, 1);
    Frames(10);
    EXPECT_EQ(completions, 1);
    // A finished tween is dropped, which is also why ten more frames bring no second completion.
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroRealTimeOnesDoNot) {
    world.timeScale(0.0f);
    tweens.Scale(transform, Vec3(3.0f), {.duration = 0.5f});
    Tint& tint = object.AddBehaviour<Tint>();
    tweens.Fade(object, tint, 0.0f, {.duration = 0.5f, .time = TimeMode::Real});
    // 31 frames pass the end of both tweens' 0.5 s. The scale runs on game time, which stands
    // still, so only the fade moves.
    Frames(31);
    EXPECT_EQ(transform.localScale(), Vec3(1.0f));
    EXPECT_EQ(tint.alpha(), 0.0f);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartWhenTheDelayEnds) {
    tweens.MoveLocal(transform, Axis::Z, -2.0f, {.duration = 0.5f, .ease = Ease::Linear, .delay = 0.4f});
    transform.localPosition({1, 1, 4});  // moved during the delay: the tween starts from here
    // The delay of 0.4 s is 24 frames, so after 23 nothing may have been written.
    Frames(23);
    EXPECT_EQ(transform.localPosition(), Vec3(1, 1, 4));
    // After 39 frames, 0.65 s, the tween is 0.25 s into its 0.5 s: halfway from 4 to -2 is 1. A
    // start taken at creation would have missed the 4.
    Frames(16);
    EXPECT_NEAR(transform.localPosition().z, 1.0f, 0.05f);
    EXPECT_EQ(transform.localPosition().x, 1.0f) << "only the chosen axis moves";
}

TEST_F(TweenTest, TweensGoOnWhileInactiveAndDieWithTheirObject) {
    tweens.Delay(object, 0.2f, Count());
    object.SetActive(false);
    // 0.2 s are 12 frames; the 13th makes sure that the delay is over. Being inactive does not
    // hold it up.
    Frames(13);
    EXPECT_EQ(completions, 1);

    tweens.Delay(object, 0.2f, Count());
    tweens.Scale(transform, Vec3(5.0f), {.duration = 0.2f});
    object.Destroy();
    Frames(30);
    EXPECT_EQ(completions, 1) << "a destroyed object's tween neither completes nor writes";
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, TweensOfAnUnloadedSceneDie) {
    world.RegisterScene("Menu", [](Scene& scene) { scene.CreateRoot("button"); });
    world.LoadSceneAsync("Menu");
    // Loading is asynchronous; the scene is looked up only after a frame has let it finish.
    Frames(1);
    Transform& button = world.FindScene("Menu")->FindRoot("button")->transform();
    // On real time and with frames to spare below, so only the scene's unloading can keep it from
    // completing.
    tweens.Scale(button, Vec3(2.0f), {.duration = 1.0f, .time = TimeMode::Real, .onComplete = Count()});
    world.UnloadSceneAsync("Menu");
    Frames(90);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, APooledObjectsTweensDie) {
    world.templates().Register("text", [](GameObject&) {});
    GameObject* text = world.pool().Spawn("text", object);
    tweens.Scale(text->transform(), Vec3(4.0f), {.duration = 0.5f, .onComplete = Count()});
    Frames(5);
    // A pooled object is not destroyed when it goes back, so its tweens must end here, or they
    // would go on scaling it for its next user.
    world.pool().Despawn(*text);
    // Read after the return, so a later write by the old tween would show as a difference.
    const Vec3 scaleWhenReturned = text->transform().localScale();
    world.pool().Spawn("text", object);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(text->transform().localScale(), scaleWhenReturned);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    TweenHandle quiet = tweens.MoveLocal(transform, {4, 0, 0}, {.duration = 1.0f, .onComplete = Count()});
    Frames(10);
    // A plain Kill stops where it is: no jump to the end and no completion call.
    quiet.Kill();
    EXPECT_FALSE(quiet.isActive());
    EXPECT_LT(transform.localPosition().x, 4.0f);
    EXPECT_EQ(completions, 0);

    TweenHandle loud =
        tweens.MoveLocal(transform, {8, 0, 0}, {.duration = 1.0f, .delay = 1.0f, .onComplete = Count()});
    // Killing with true finishes the tween first: the end value is written and the completion
    // runs, even though the delay of 1 s has not passed.
    loud.Kill(true);
    EXPECT_EQ(transform.localPosition().x, 8.0f) << "completing a tween not yet started jumps to its end";
    EXPECT_EQ(completions, 1);
    // The handle outlives its tween, and a second kill must not count the completion again.
    loud.Kill(true);
    EXPECT_EQ(completions, 1) << "a dead handle is harmless";
}

TEST_F(TweenTest, KillEveryTweenOfAnObject) {
    GameObject& other = Root("other");
    tweens.Scale(transform, Vec3(2.0f), {.duration = 1.0f, .onComplete = Count()});
    tweens.MoveLocal(transform, {1, 0, 0}, {.duration = 1.0f, .onComplete = Count()});
    tweens.Scale(other.transform(), Vec3(2.0f), {.duration = 1.0f});
    // Completes both tweens of this object; the one left in the count belongs to the other object.
    tweens.Kill(object, true);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(transform.localScale(), Vec3(2.0f));
    EXPECT_EQ(tweens.count(), 1u);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsRepeat) {
    float value = 0.0f;
    tweens.Value(object, 0.0f, 1.0f,
                 {.duration = 0.5f, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo},
                 [&](float v) { value = v; });
    // 45 frames are 0.75 s: one lap of 0.5 s up, then half of the lap back down, so the value is
    // 0.5.
    Frames(45);
    EXPECT_NEAR(value, 0.5f, 0.02f) << "halfway back";
    Frames(20);
    // Two yoyo laps end where they began, so the final value is the start and not the target.
    EXPECT_EQ(value, 0.0f);

    int laps = 0;
    // Negative loops never end. A lap lasts 6 frames, so 60 frames hold about ten, and a low value
    // marks the start of one; asking for 9 leaves room for rounding.
    tweens.Value(object, 0.0f, 1.0f, {.duration = 0.1f, .loops = -1}, [&](float v) {
        if (v < 0.2f) ++laps;
    });
    Frames(60);
    EXPECT_GE(laps, 9);
    EXPECT_EQ(tweens.count(), 1u) << "an endless loop runs until killed";
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    // The next tween is added from within the completion of the first, so starting one there must
    // be allowed. Together they need about 12 of the 20 frames.
    tweens.MoveLocal(transform, {1, 0, 0}, {.duration = 0.1f, .onComplete = [&] {
                                                tweens.MoveLocal(transform, {1, 1, 0}, {.duration = 0.1f});
                                            }});
    Frames(20);
    EXPECT_EQ(transform.localPosition(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, PathPassesItsWaypointsAtConstantSpeed) {
    // Two mirrored arcs: up and over to (2, 0, 0), then on to (4, 0, 0).
    const CubicPath path{{{{0, 0, -1}, {1, 0, -1}, {2, 0, 0}}, {{3, 0, 1}, {4, 0, 1}, {4, 0, 0}}}, 10};
    // The path starts where the object is, at the origin, and each group of three ends in its
    // waypoint. The arcs are equally long, so constant speed reaches the middle waypoint at half
    // of the time.
    tweens.Path(transform, path, {.duration = 1.0f, .ease = Ease::Linear});
    Frames(30);
    EXPECT_NEAR(transform.localPosition().x, 2.0f, 0.05f) << "the middle waypoint halfway through";
    EXPECT_NEAR(transform.localPosition().z, 0.0f, 0.05f);
    Frames(40);
    EXPECT_EQ(transform.localPosition(), Vec3(4, 0, 0));
}

/// A popup shown and hidden with real-time tweens while the game is paused.
TEST_F(TweenTest, APopupFadesInRealTimeAndHidesItselfAfterwards) {
    world.timeScale(0.0f);
    Tint& background = object.AddBehaviour<Tint>();
    bool hidden = false;
    const TweenOptions FADE{.duration = 0.5f, .ease = Ease::InQuad, .time = TimeMode::Real};
    tweens.Fade(object, background, 0.0f, FADE);
    // The delay needs real time as much as the fade does: on game time it would never come due
    // while the time scale is 0.
    tweens.Delay(
        object, 0.5f,
        [&] {
            object.SetActive(false);
            hidden = true;
        },
        TimeMode::Real);
    Frames(15);
    EXPECT_GT(background.alpha(), 0.0f);
    EXPECT_LT(background.alpha(), 1.0f);
    Frames(16);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(background.alpha(), 0.0f);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndHasItsName) {
    // Relies on the eases being numbered from 0 without gaps, with InOutBounce last; an ease added
    // after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Names the ease in a failure message, as the loop's checks look the same for each of
        // them.
        SCOPED_TRACE(NameOf(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, 2.0f), 1.0f) << "progress is clamped";
        EXPECT_EQ(EaseFromName(NameOf(ease)), ease);
    }
    // OutQuad is InQuad turned round: 1 - 0.5 * 0.5 = 0.75, against 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
    // An unknown name gives an empty result and not some default ease, so the caller has to
    // decide.
    EXPECT_EQ(EaseFromName("Wobbly"), std::nullopt);
}

}  // namespace
}  // namespace engine::testing
