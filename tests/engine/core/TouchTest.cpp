/*
 * Checks the touch queue and its link to application pauses. The queue turns raw finger calls into
 * a consistent list of events and remembers which fingers are down; losing focus first cancels
 * those fingers and then tells the pause listeners. The tests read the event list and what the
 * listeners saw at the moment they were called.
 */
#include "engine/core/Pause.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<FingerPhase> Phases(const TouchQueue& touches) {
    std::vector<FingerPhase> phases;
    for (const FingerEvent& event : touches.events()) phases.push_back(event.phase);
    return phases;
}

TEST(TouchQueueTest, KeepsOnlyWhatAFingerThatIsDownCanDo) {
    TouchQueue touches;
    // Of the seven calls three become events: the first Down, the second Down as a Move, and the
    // first Up after it. The others find no finger down or no change of position.
    touches.Move(1, {5, 5});  // never went down
    touches.Up(1, {5, 5});
    touches.Down(1, {10, 10});
    touches.Down(1, {12, 10});  // down again while down: a move
    touches.Move(1, {12, 10});  // no movement
    touches.Up(1, {12, 11});
    touches.Up(1, {12, 11});
    EXPECT_EQ(Phases(touches), (std::vector{FingerPhase::Down, FingerPhase::Move, FingerPhase::Up}));
    EXPECT_EQ(touches.events().back().position, Vec2(12, 11));
    EXPECT_EQ(touches.fingersDown(), 0u);
}

TEST(ApplicationPauseTest, LosingFocusCancelsEveryTouchBeforeThePauseIsHeard) {
    TouchQueue touches;
    ApplicationPause pause;
    touches.Down(1, {1, 1});
    touches.Down(2, {2, 2});
    touches.Move(2, {3, 3});
    // Clear empties the event list but keeps the fingers down, so the two events counted later are
    // the cancels alone.
    touches.Clear();
    std::vector<std::string> heard;
    // The queue is read inside the listener, so the text proves that the fingers were already up
    // when the pause was heard.
    pause.Listen([&](bool paused) {
        heard.push_back(std::string(paused ? "paused" : "resumed") + " with " +
                        std::to_string(touches.fingersDown()) + " down and " +
                        std::to_string(touches.events().size()) + " events");
    });

    pause.FocusChanged(false, touches);
    pause.FocusChanged(false, touches);  // no change, nothing heard
    pause.FocusChanged(true, touches);
    EXPECT_EQ(heard, (std::vector<std::string>{"paused with 0 down and 2 events",
                                               "resumed with 0 down and 2 events"}));
    ASSERT_EQ(Phases(touches), (std::vector{FingerPhase::Cancel, FingerPhase::Cancel}));
    EXPECT_EQ(touches.events()[1].position, Vec2(3, 3));  // where the finger last was
}

TEST(ApplicationPauseTest, ListenerMayRemoveItselfWhileItIsTold) {
    ApplicationPause pause;
    int first = 0, second = 0;
    std::uint64_t id = 0;
    // The lambda captures id by reference because Listen returns it only after the lambda is made;
    // it is filled in before the first Set calls the listener.
    id = pause.Listen([&](bool) {
        ++first;
        pause.Unlisten(id);
    });
    pause.Listen([&](bool) { ++second; });
    pause.Set(true);
    pause.Set(false);
    EXPECT_EQ(first, 1);
    // The second listener hears both changes: the removal during the first round must not make the
    // round skip it.
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace engine
