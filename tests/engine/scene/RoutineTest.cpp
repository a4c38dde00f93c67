// Routines: when each wait resumes, and that a routine never runs once its object has gone.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

/// Starts routines on demand; the tests write the routine bodies.
class Host : public Behaviour {};

/// Sets a flag when the routine's frame is destroyed, to show that a stopped routine is torn down.
struct Sentinel {
    // A reference to a flag owned by the test, since the sentinel itself is gone by the time the
    // answer is read.
    bool& destroyed;
    ~Sentinel() { destroyed = true; }
};

class RoutineTest : public WorldTest {
protected:
    // Base classes are built before members, so the boot scene is already loaded when this
    // initializer creates the host's object in it.
    Host& host = Root("host").AddBehaviour<Host>();
    int steps = 0;

    // Counts before it waits, so the first step falls inside StartRoutine and a count of n gives n
    // steps. One more resumption is needed to leave the loop: with 3, the start and two frames do
    // the counting and the third frame ends the routine.
    Routine CountFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepAFrame) {
    RoutineHandle routine = host.StartRoutine(CountFrames(3));
    EXPECT_EQ(steps, 1);
    Frames(1);
    EXPECT_EQ(steps, 2);
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(world.routines().IsRunning(routine));
    EXPECT_EQ(world.routines().count(), 0u);
}

struct SecondsCase {
    TimeMode mode;
    float timeScale;
    bool resumes;
};

class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSecondsTest, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
    const SecondsCase& c = GetParam();
    bool resumed = false;
    // The closure needs a name that outlives the routine: a coroutine lambda reads its captures
    // through the closure object, not from copies in its frame, so a temporary would be gone by
    // the time the wait resumes.
    auto wait = [&]() -> Routine {
        co_await (c.mode == TimeMode::Game ? WaitSeconds(1.0f) : WaitRealSeconds(1.0f));
        resumed = true;
    };
    world.timeScale(c.timeScale);
    host.StartRoutine(wait());
    // 59 frames make about 0.983 seconds and the 3 below bring it to about 1.033, so float
    // rounding in the sum cannot decide either check.
    Frames(59, 1.0f / 60.0f);
    EXPECT_FALSE(resumed) << "a second has not passed yet";
    Frames(3, 1.0f / 60.0f);
    EXPECT_EQ(resumed, c.resumes);
}

INSTANTIATE_TEST_SUITE_P(Modes, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{TimeMode::Game, 1.0f, true},
                                           SecondsCase{TimeMode::Game, 0.0f, false},
                                           SecondsCase{TimeMode::Real, 0.0f, true},
                                           SecondsCase{TimeMode::Real, 1.0f, true}),
                         [](const auto& info) {
                             return std::string(info.param.mode == TimeMode::Game ? "Game" : "Real") +
                                    (info.param.timeScale == 0.0f ? "Paused" : "Running");
                         });

TEST_F(RoutineTest, GameSecondsFollowTheTimeScale) {
    bool resumed = false;
    auto wait = [&]() -> Routine {
        co_await WaitSeconds(1.0f);
        resumed = true;
    };
    world.timeScale(0.5f);
    host.StartRoutine(wait());
    // At half speed 100 frames are 1.67 real seconds but only 0.83 game seconds; 22 more make 122
    // frames, or 1.02 game seconds.
    Frames(100, 1.0f / 60.0f);
    EXPECT_FALSE(resumed);
    Frames(22, 1.0f / 60.0f);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterPhysicsInTheSameFrame) {
    std::vector<std::string> order;
    world.stages().Add(FrameStage::Physics, "physics", [&] { order.push_back("physics"); });
    auto atEnd = [&]() -> Routine {
        co_await EndOfFrame();
        order.push_back("end");
        co_await EndOfFrame();  // already at the end: the next frame's
        order.push_back("end again");
    };
    host.StartRoutine(atEnd());
    Frames(1);
    EXPECT_EQ(order, (Lines{"physics", "end"}));
    Frames(1);
    EXPECT_EQ(order, (Lines{"physics", "end", "physics", "end again"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsAndTearsDownItsRoutines) {
    bool tornDown = false;
    auto guarded = [&]() -> Routine {
        Sentinel sentinel{tornDown};
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    host.StartRoutine(guarded());
    host.gameObject().SetActive(false);
    // Checked with no frame in between: deactivation destroys the routine's frame at once rather
    // than at the next update.
    EXPECT_TRUE(tornDown);
    host.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(steps, 1) << "a stopped routine does not come back with its object";
    EXPECT_TRUE(host.StartRoutine(CountFrames(2))) << "an active object starts again";
}

TEST_F(RoutineTest, AnInactiveObjectStartsNothing) {
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(CountFrames(2)));
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, DestroyedOwnerOrUnloadedSceneRunsNoMore) {
    world.RegisterScene("Menu", [](Scene& scene) { scene.CreateRoot("page").AddBehaviour<Host>(); });
    world.LoadSceneAsync("Menu");
    Frames(1);
    Host& page = *world.FindScene("Menu")->FindRoot("page")->Get<Host>();
    page.StartRoutine(CountFrames(100));
    host.StartRoutine(CountFrames(100));
    Frames(1);
    // Both routines have stepped once in StartRoutine and once in the frame: 2 + 2 = 4.
    ASSERT_EQ(steps, 4);

    world.UnloadSceneAsync("Menu");
    host.gameObject().Destroy();
    // Unloading and destroying take effect during the first of these frames, after both routines
    // have stepped once more, which takes the count from 4 to 6; the other four frames add
    // nothing.
    Frames(5);
    EXPECT_EQ(steps, 6) << "the last steps run in the frame before they go";
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StopOneOrAll) {
    int other = 0;
    auto count = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame();
        }
    };
    RoutineHandle first = host.StartRoutine(CountFrames(100));
    host.StartRoutine(count());
    // Stopped before a frame has run, the first routine keeps only the step made in StartRoutine;
    // the second counts 1 there and 1 in each of two frames, giving 3.
    host.StopRoutine(first);
    Frames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(other, 3);
    host.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(other, 3);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineStartedOrAwaitedDirectly) {
    std::vector<std::string> order;
    // The name is taken by value so that it is kept in the coroutine's frame; a reference to the
    // temporary string would dangle once StartRoutine had returned and the child resumed a frame
    // later.
    auto child = [&](std::string name) -> Routine {
        co_await NextFrame();
        order.push_back(name);
    };
    auto parent = [&]() -> Routine {
        RoutineHandle started = host.StartRoutine(child("started"));
        co_await WaitFor(started);
        order.push_back("after started");
        co_await child("nested");
        order.push_back("after nested");
    };
    host.StartRoutine(parent());
    Frames(6);
    EXPECT_EQ(order, (Lines{"started", "after started", "nested", "after nested"}));
}

TEST_F(RoutineTest, StoppingARoutineStopsTheStepItAwaits) {
    // The outer routine does no counting itself: its start runs straight into the nested
    // CountFrames, whose first step happens there, and two frames make 3.
    auto parent = [&]() -> Routine { co_await CountFrames(100); };
    RoutineHandle routine = host.StartRoutine(parent());
    Frames(2);
    host.StopRoutine(routine);
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
    bool tornDown = false;
    auto selfStop = [&]() -> Routine {
        Sentinel sentinel{tornDown};
        co_await NextFrame();
        // The routine is still executing here, so its frame cannot be destroyed until it suspends;
        // that is why the flag is checked after the frames and not at this point.
        host.gameObject().SetActive(false);
        ++steps;  // the rest of this step still runs; nothing after the next suspension does
        co_await NextFrame();
        ++steps;
    };
    host.StartRoutine(selfStop());
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(tornDown);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool ready = true;
    bool resumed = false;
    auto wait = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        resumed = true;
    };
    host.StartRoutine(wait());
    EXPECT_FALSE(resumed);
    // The condition held when the routine started, yet it did not resume; clearing it before the
    // first frame shows that the earlier true value was not remembered.
    ready = false;
    Frames(2);
    EXPECT_FALSE(resumed);
    ready = true;
    Frames(1);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, ASceneOperationCanBeAwaited) {
    world.RegisterScene("Menu", [](Scene& scene) { scene.CreateRoot("page"); });
    bool found = false;
    auto load = [&]() -> Routine {
        SceneOperation operation = world.LoadSceneAsync("Menu");
        co_await WaitFor(operation);
        found = world.FindScene("Menu") != nullptr;
    };
    host.StartRoutine(load());
    Frames(1);
    EXPECT_FALSE(found) << "the load completes in the present stage, after the routines";
    Frames(1);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine::testing
