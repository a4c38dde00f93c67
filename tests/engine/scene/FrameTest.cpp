// One frame runs its seven stages in order, with the step capped.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

/// Writes where in the frame each of its hooks runs.
class Probe : public Behaviour {
public:
    // Keeps a reference, so the list must outlive the probe.
    explicit Probe(Lines& order) : _order(order) {}

protected:
    void OnCreate() override { StartRoutine(Run()); }
    void Update() override {
        _order.push_back("update");
        // Leaves a child marked for destruction in each update. It stays attached until the world
        // destroys it, which lets the drawing step tell whether it ran before or after that.
        gameObject().CreateChild("doomed").Destroy();
    }

private:
    // Never finishes. Each turn notes one line when the frame's routines run and one after the
    // present stage, then waits for the next frame.
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            _order.push_back("routine");
            co_await EndOfFrame();
            _order.push_back("end of frame");
        }
    }

    Lines& _order;
};

class FrameTest : public WorldTest {};

TEST_F(FrameTest, StagesRunInTheirOrderEachFrame) {
    Lines order;
    auto add = [&](FrameStage stage, const char* name) {
        world.stages().Add(stage, name, [&order, name] { order.push_back(name); });
    };
    add(FrameStage::Input, "touches");
    add(FrameStage::Motion, "tweens");
    add(FrameStage::Physics, "physics");
    GameObject& probe = Root("probe");
    // The object is active, so OnCreate runs at once and the routine is already waiting when the
    // first frame starts.
    probe.AddBehaviour<Probe>(order);
    // Added after the world's own destruction step in the same stage, so the doomed child should
    // be gone by now.
    world.stages().Add(FrameStage::Present, "drawing", [&] {
        order.push_back(probe.childCount() == 0 ? "drawing after destruction" : "drawing too early");
    });
    Frames(1);
    EXPECT_EQ(order, (Lines{"touches", "update", "routine", "tweens", "physics", "drawing after destruction",
                            "end of frame"}));
}

TEST_F(FrameTest, TheStepIsCappedAndScaled) {
    world.timeScale(0.5f);
    world.RunFrame(1.0f);
    // A step of one second is cut to the cap first and scaled afterwards, so the unscaled step
    // shows the cap itself and the game step half of it.
    EXPECT_FLOAT_EQ(world.time().unscaledDelta(), MAX_FRAME_STEP);
    EXPECT_FLOAT_EQ(world.time().delta(), MAX_FRAME_STEP * 0.5f);
}

TEST(FrameStagesTest, WorkRunsByStageThenOrderAndMayRemoveItself) {
    FrameStages stages;
    std::vector<std::string> ran;
    // Declared ahead of its work so the lambda can refer to it; Add fills it in before any stage
    // runs.
    StageId late{};
    stages.Add(FrameStage::Physics, "step", [&] { ran.push_back("step"); });
    // Order 5 puts this after "tweens", which has the default order, although it was added
    // earlier.
    late = stages.Add(
        FrameStage::Motion, "late",
        [&] {
            ran.push_back("late");
            stages.Remove(late);
        },
        5);
    stages.Add(FrameStage::Motion, "tweens", [&] {
        ran.push_back("tweens");
        // Added while its own stage is running, this waits for the next run. Its order of -1 then
        // puts it ahead of "tweens".
        stages.Add(
            FrameStage::Motion, "added", [&] { ran.push_back("added"); }, -1);
    });
    for (int frame = 0; frame < 2; ++frame) {
        for (FrameStage stage : {FrameStage::Motion, FrameStage::Physics}) stages.Run(stage);
    }
    // Frame one gives tweens, late, step. Frame two gives added, tweens, step, since "late"
    // removed itself.
    EXPECT_EQ(ran, (Lines{"tweens", "late", "step", "added", "tweens", "step"}));
    // "tweens" ran twice and added an entry each time; the second one has not run yet.
    EXPECT_EQ(stages.Names(FrameStage::Motion), (Lines{"added", "added", "tweens"}));
}

TEST_F(FrameTest, TheWorldsOwnWorkComesFirstInItsStages) {
    EXPECT_EQ(world.stages().Names(FrameStage::Routines),
              (Lines{"delayed calls", "pool returns", "routines"}));
    EXPECT_EQ(world.stages().Names(FrameStage::Present), (Lines{"destruction", "scene changes"}));
}

}  // namespace
}  // namespace engine::testing
