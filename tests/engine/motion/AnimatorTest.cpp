// Clips pose named parts; animators move between them by their parameters; track players queue.

#include "engine/motion/Animator.h"
#include "engine/motion/TrackPlayer.h"
#include "engine/scene/WorldFixture.h"

namespace engine::testing {
namespace {

/// A clip that slides one part along x from 0 to the given distance over its length.
Clip Slide(std::string name, std::string part, float distance, float length, bool loop) {
    Clip clip{.name = std::move(name), .length = length, .loop = loop, .parts = {}, .events = {}};
    // Two keys make a straight line: with distance 10 and length 1, time 0.5 gives x = 5. The
    // empty rotation and scale channels have no keys.
    clip.parts.push_back({.part = std::move(part),
                          .position = {{0.0f, Vec3(0.0f)}, {length, Vec3(distance, 0, 0)}},
                          .rotation = {},
                          .scale = {}});
    return clip;
}

// Gives the motion tests a model with one child named "body", the part that the clips made by
// Slide look for. The body is made from the model, so the model must be declared first.
class ModelTest : public WorldTest {
protected:
    GameObject& model = Root("model");
    Transform& body = model.CreateChild("body").transform();

    float bodyX() const { return body.localPosition().x; }
};

TEST(ClipTest, SamplesBetweenKeysAndHoldsBeyondThem) {
    const std::vector<Key<Vec3>> keys{{0.0f, Vec3(0)}, {1.0f, Vec3(2, 0, 0)}, {2.0f, Vec3(2, 4, 0)}};
    for (auto [time, expected] :
         {std::pair{-1.0f, Vec3(0)}, {0.5f, Vec3(1, 0, 0)}, {1.5f, Vec3(2, 2, 0)}, {9.0f, Vec3(2, 4, 0)}}) {
        // Time 1.5 lies halfway between the keys (2, 0, 0) and (2, 4, 0), which gives (2, 2, 0).
        // The times -1 and 9 fall outside the keys and take the first and last value.
        EXPECT_EQ(Sample(keys, time), expected) << "at " << time;
    }
    const Quat half = Sample(std::vector<Key<Quat>>{{0.0f, RotationZ(0)}, {1.0f, RotationZ(90)}}, 0.5f);
    EXPECT_NEAR(EulerOf(half).z, 45.0f, 1e-3f);
}

TEST(ClipTest, LoopingClipsWrapAndReportEachEventPassed) {
    Clip clip = Slide("run", "body", 1.0f, 1.0f, true);
    clip.events = {{0.25f, "step"}, {0.75f, "step"}};
    // At 2.5 a looping clip of length 1 is halfway through its third lap, while one that does not
    // loop rests at its end.
    EXPECT_FLOAT_EQ(ClipTime(clip, 2.5f, true), 0.5f);
    EXPECT_FLOAT_EQ(ClipTime(clip, 2.5f, false), 1.0f);
    int steps = 0;
    // The two times run on over the laps and are not wrapped. The first lap has only 0.75 left,
    // the second has both events, and the third ends at 2.3, before its 2.75.
    PassEvents(clip, true, 0.5f, 2.3f, [&](const ClipEvent&) { ++steps; });
    EXPECT_EQ(steps, 4) << "0.75, 1.25, 1.75 and 2.25";
}

TEST_F(ModelTest, BindingPosesNamedPartsAndSkipsMissingOnes) {
    Clip clip = Slide("wave", "body", 2.0f, 1.0f, false);
    // The model has no child named "tail", so this part must be skipped without disturbing the
    // body.
    clip.parts.push_back({.part = "tail", .position = {{0.0f, Vec3(9)}}, .rotation = {}, .scale = {}});
    ClipBinding binding(clip, model);
    binding.Apply(0.5f);
    EXPECT_FLOAT_EQ(bodyX(), 1.0f);
    // The second argument is a weight: the body stands at 1 and the clip says 2, so half of the
    // way gives 1.5.
    binding.Apply(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(bodyX(), 1.5f) << "half way from the pose it had";
}

// Builds an animator with three states. Members are made in the order they are declared, so the
// clips and the controller are complete before the animator is added with them.
class AnimatorTest : public ModelTest {
protected:
    Clip idle = Slide("idle", "body", 0.0f, 1.0f, true);
    Clip run = Slide("run", "body", 10.0f, 1.0f, true);
    Clip attack = Slide("attack", "body", -5.0f, 0.5f, false);
    // States point to the clips above. An empty from lets the transition start in any state, and
    // one without conditions waits until the clip has played. The step from Attack to Run has a
    // condition and need not wait: it is taken once AttackSpeed is greater than 5.
    AnimatorController controller{
        .parameters = {{"run", ParameterType::Bool, 0.0f},
                       {"attack", ParameterType::Trigger, 0.0f},
                       {"AttackSpeed", ParameterType::Float, 1.0f},
                       {"stop", ParameterType::Trigger, 0.0f}},
        .states = {{"Idle", &idle, 1.0f}, {"Run", &run, 1.0f}, {"Attack", &attack, 1.0f}},
        .transitions =
            {
                {.from = "Idle", .to = "Run", .conditions = {{"run", ConditionMode::If, 0}}},
                {.from = "Run", .to = "Idle", .conditions = {{"run", ConditionMode::IfNot, 0}}},
                {.from = "", .to = "Attack", .conditions = {{"attack", ConditionMode::If, 0}}},
                {.from = "Attack", .to = "Idle", .conditions = {}},  // when the attack has played
                {.from = "Attack",
                 .to = "Run",
                 .conditions = {{"AttackSpeed", ConditionMode::Greater, 5.0f}}},
            },
        .defaultState = "Idle"};
    Animator& animator = model.AddBehaviour<Animator>(controller);
};

TEST_F(AnimatorTest, BooleanParametersMoveBetweenStates) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetBool("run", true);
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Run");
    // The world steps at 60 frames a second. With the frame before, 30 have passed, half of the
    // one-second clip, so x is near 5; the tolerance leaves room for about one frame.
    Frames(29);
    EXPECT_NEAR(bodyX(), 5.0f, 0.2f) << "the run clip plays from its start";
    animator.SetBool("run", false);
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggersFireOnceFromAnyStateAndExitTimeReturns) {
    animator.SetTrigger("attack");
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Attack");
    // After 21 frames the attack is 0.35 s into its 0.5 s, so it must still be playing.
    Frames(20);
    EXPECT_EQ(animator.currentState(), "Attack") << "the trigger was used up: no restart";
    // Now 32 frames have passed, a little more than the 30 the attack lasts.
    Frames(11);
    EXPECT_EQ(animator.currentState(), "Idle") << "the attack played to its end";
}

TEST_F(AnimatorTest, FloatConditionsAndUnknownNamesAreHarmless) {
    animator.SetTrigger("attack");
    Frames(1);
    // 6 is greater than 5, so the next frame leaves for Run long before the attack ends.
    animator.SetFloat("AttackSpeed", 6.0f);
    // A name the controller does not have is ignored, and so is a setter of the wrong kind;
    // neither may keep the transition from happening.
    animator.SetFloat("NoSuchThing", 1.0f);
    animator.SetBool("attack", true);  // the wrong kind for this parameter
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Run");
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 6.0f);
}

TEST_F(AnimatorTest, SpeedAndTimeScaleSetThePace) {
    animator.SetBool("run", true);
    animator.speed(2.0f);
    // 15 frames are 0.25 s, and double speed makes that 0.5 s of the clip.
    Frames(15);
    EXPECT_NEAR(bodyX(), 5.0f, 0.2f);
    world.timeScale(0.0f);
    Frames(15);
    EXPECT_NEAR(bodyX(), 5.0f, 0.2f) << "a game-time animator stands still while the game does";
}

TEST_F(AnimatorTest, ReenablingResetsStateAndParameters) {
    animator.SetBool("run", true);
    Frames(2);
    // Switching the model off and on starts the animator over: the default state, with the
    // parameters at the values the controller gives them.
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("run"));
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPose) {
    AnimatorController fading = controller;
    // Changes a copy, so the fixture's own animator keeps its immediate transitions. Entry 0 is
    // the step from Idle to Run, and its fade lasts 30 frames.
    fading.transitions[0].duration = 0.5f;
    Animator& blended = Root("other").AddBehaviour<Animator>(fading);
    Transform& otherBody = blended.gameObject().CreateChild("body").transform();
    blended.SetBool("run", true);
    Frames(15);
    const float runAlone = 10.0f * 15.0f / 60.0f;
    EXPECT_GT(otherBody.localPosition().x, 0.0f);
    // Run alone would be at 2.5 by now. The idle clip holds x at 0, so as long as it has weight
    // the result must stay clearly below that.
    EXPECT_LT(otherBody.localPosition().x, runAlone - 0.5f) << "still weighed down by idle";
    Frames(30);
    // After 45 frames the fade is 15 frames past its end and run alone decides: 10 * 0.75 = 7.5.
    EXPECT_NEAR(otherBody.localPosition().x, 10.0f * 45.0f / 60.0f, 0.2f) << "the fade is over";
}

// The player is given pointers to its clips and finds them by the clips' names, not by position.
class TrackPlayerTest : public ModelTest {
protected:
    Clip opening = Slide("opening", "body", 3.0f, 0.5f, false);
    Clip idleOpen = Slide("idle_open", "body", 1.0f, 1.0f, true);
    TrackPlayer& player = model.AddBehaviour<TrackPlayer>(std::vector<const Clip*>{&opening, &idleOpen});
};

TEST_F(TrackPlayerTest, PlaysOpeningThenTheQueuedLoop) {
    ASSERT_TRUE(player.Play(0, "opening", false));
    ASSERT_TRUE(player.Queue(0, "idle_open", true));
    Frames(15);
    EXPECT_EQ(player.playing(0), &opening);
    // 15 frames are half of the 0.5 s opening, so x is half of 3.
    EXPECT_NEAR(bodyX(), 1.5f, 0.1f);
    Frames(16);
    EXPECT_EQ(player.playing(0), &idleOpen);
    // Frame 31 lies past the opening's 30, so the queued clip has been taken out of the queue and
    // started.
    EXPECT_EQ(player.queued(0), 0u);
    Frames(120);
    EXPECT_EQ(player.playing(0), &idleOpen) << "the loop goes on";
    // No clip has this name, so Play reports false.
    EXPECT_FALSE(player.Play(0, "slam", false));
}

TEST_F(TrackPlayerTest, ALoopHandsOverAtTheEndOfItsLapAndEventsAreHeard) {
    std::vector<std::string> heard;
    player.onEvent = [&](std::string_view name) { heard.emplace_back(name); };
    // Set after the player was made; it still counts, as the player points to this very clip.
    idleOpen.events = {{0.5f, "creak"}};
    player.Play(0, "idle_open", true);
    Frames(30);
    player.Queue(0, "opening", false);
    // 50 of the lap's 60 frames have passed. The 15 that follow make 65, past the end of the lap,
    // so the queued clip takes over then.
    Frames(20);
    EXPECT_EQ(player.playing(0), &idleOpen) << "the lap is not over yet";
    Frames(15);
    EXPECT_EQ(player.playing(0), &opening);
    // Only one lap was played, so the event at 0.5 s is heard exactly once.
    EXPECT_EQ(heard, (Lines{"creak"}));
}

}  // namespace
}  // namespace engine::testing
