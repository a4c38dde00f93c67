// Delayed calls: run once after their delay, cancelled by name, and never for a gone object.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

class Widget : public Behaviour {};

class DelayedCallTest : public WorldTest {
protected:
    // Created under the base fixture's world, which is already built when this member is
    // initialised.
    Widget& widget = Root("widget").AddBehaviour<Widget>();
    std::vector<std::string> calls;

    void Schedule(const std::string& name, float seconds, TimeMode mode = TimeMode::Game) {
        // The name is captured by value because the call runs long after Schedule has returned.
        widget.Invoke(
            name, seconds, [this, name] { calls.push_back(name); }, mode);
    }
};

TEST_F(DelayedCallTest, RunsOnceAfterItsDelay) {
    Schedule("OnSingleTap", 0.2f);
    // Still waiting after 11 frames and done after 13, which leaves a frame of room for rounding
    // in the summed time.
    Frames(11);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(widget.IsInvoking("OnSingleTap"));
    Frames(2);
    EXPECT_EQ(calls, (Lines{"OnSingleTap"}));
    EXPECT_FALSE(widget.IsInvoking("OnSingleTap"));
    Frames(30);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedCallTest, CancelByNameLeavesOtherNames) {
    Schedule("OnSingleTap", 0.2f);
    Schedule("OnSingleTap", 0.3f);
    Schedule("Reset", 0.2f);
    // Scheduling a name again adds a second call instead of replacing the first, and one cancel
    // drops both.
    widget.CancelInvoke("OnSingleTap");
    Frames(30);
    EXPECT_EQ(calls, (Lines{"Reset"}));
}

TEST_F(DelayedCallTest, GameTimeCallsWaitWhilePausedRealTimeCallsDoNot) {
    // Frames still run at scale zero, but game time stands still, so only the call on real time
    // comes due.
    world.timeScale(0.0f);
    Schedule("game", 0.1f);
    Schedule("real", 0.1f, TimeMode::Real);
    Frames(30);
    EXPECT_EQ(calls, (Lines{"real"}));
}

TEST_F(DelayedCallTest, GoOnWhileInactiveButNotOnceDestroyed) {
    Schedule("whileAsleep", 0.1f);
    widget.gameObject().SetActive(false);
    Frames(10);
    EXPECT_EQ(calls, (Lines{"whileAsleep"}));

    Schedule("afterDeath", 0.1f);
    // The list keeps its earlier entry, so an unchanged list means the second call never ran.
    widget.gameObject().Destroy();
    Frames(10);
    EXPECT_EQ(calls, (Lines{"whileAsleep"}));
}

TEST_F(DelayedCallTest, ACallMayRescheduleItsOwnName) {
    int runs = 0;
    // The function captures itself by reference, so it needs a named type and must outlive the
    // frames that run it.
    std::function<void()> again = [&] {
        // Runs 1 and 2 schedule the next one; run 3 stops the chain.
        if (++runs < 3) widget.Invoke("Tick", 0.0f, again);
    };
    widget.Invoke("Tick", 0.0f, again);
    Frames(1);
    EXPECT_EQ(runs, 1) << "a call scheduled by a call waits for the next frame";
    Frames(5);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace engine::testing
