// The popup base's timing on a world without a window: what completes at once, what after the
// fade, and the taps it ignores while it closes.

#include "widgets/CommonPopups.h"
#include "widgets/PopupController.h"

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Each test gets a fresh fixture and with it a fresh world. The clock and random source are
// declared before the world, because members are built in declaration order and the world's
// initialiser takes both.
class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        // Replaces the shared contexts, so that no state is carried over from an earlier test.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        world.LoadBootScene("Boot");
        engine::Ui::Of(world).Screen({540, 960}, {0, 0, 540, 960});
        root = &engine::CreateCanvas(world.bootScene(), "Screen").gameObject();
    }
    void Run(float seconds) {
        // Rounding to the nearest count keeps float division from dropping a frame: 0.4 s gives 24
        // frames and 0.2 s gives 12.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) world.RunFrame(FRAME);
    }

    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    engine::GameObject* root = nullptr;
};

TEST_F(PopupTest, ShowCompletesAfterTheFadeOrAtOnceWhenAlreadyOpen) {
    DialogPopup& popup = DialogPopup::Build(*root);
    int shown = 0;
    popup.Show([&] { ++shown; });
    EXPECT_TRUE(popup.isOpen());
    Run(0.4f);
    EXPECT_EQ(shown, 0);
    // The completion has to fall after frame 24 and no later than frame 36.
    Run(0.2f);
    EXPECT_EQ(shown, 1);
    popup.Show([&] { ++shown; });
    EXPECT_EQ(shown, 2);  // inside the call
}

TEST_F(PopupTest, HideOfAClosedPopupStillCompletesAfterTheFadeAndRunsInRealTime) {
    DialogPopup& popup = DialogPopup::Build(*root);
    bool hidden = false;
    world.timeScale(0.0f);  // run popups open and close while the game stands still
    // The popup was never shown, yet its callback still waits out the fade.
    popup.Hide([&] { hidden = true; });
    Run(0.4f);
    EXPECT_FALSE(hidden);
    Run(0.2f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(PopupTest, ShowDuringTheClosingFadeCompletesAtOnceAndTheHideStillCloses) {
    DialogPopup& popup = DialogPopup::Build(*root);
    popup.ShowForce();
    popup.Hide();
    Run(0.2f);
    bool shown = false;
    popup.Show([&] { shown = true; });
    EXPECT_TRUE(shown);
    // This makes 0.7 s since the Hide, past the 0.6 s a Hide needs, so the Show in between did not
    // cancel it.
    Run(0.5f);
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(PopupTest, TheDialogsFollowUpRunsOnceHoweverOftenItsButtonIsTapped) {
    DialogPopup& popup = DialogPopup::Build(*root);
    int accepted = 0;
    int cancelled = 0;
    popup.Init([&] { ++cancelled; }, [&] { ++accepted; }, "str_continue_header", "str_continue_body",
               "str_no", "str_yes");
    Run(0.6f);
    // No frame runs between these taps. The first starts the closing, and the other two and the
    // cancel below must do nothing.
    for (int i = 0; i < 3; ++i) popup.acceptButton->onClick.Invoke();
    popup.cancelButton->onClick.Invoke();
    Run(0.6f);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(PopupTest, TheListHandsOnTheTappedValueAfterClosingAndEmptiesOnANewFill) {
    EnumPopup& list = EnumPopup::Build(*root);
    std::vector<int> picked;
    auto label = [](int i) { return "group " + std::to_string(i); };
    list.Init([&](int value) { picked.push_back(value); }, label, 3);
    Run(0.6f);
    ASSERT_EQ(list.buttons().size(), 3u);
    // Values count from 0, so the third button stands for 2.
    list.buttons()[2]->button->onClick.Invoke();
    list.buttons()[1]->button->onClick.Invoke();  // closing: ignored
    EXPECT_TRUE(picked.empty());
    Run(0.6f);
    EXPECT_EQ(picked, std::vector<int>{2});

    list.Init([&](int value) { picked.push_back(value); }, label, 0);
    // The old buttons have to be gone by the end of one frame, not inside Init.
    Run(FRAME);
    EXPECT_TRUE(list.buttons().empty());
    EXPECT_EQ(list.container->childCount(), 0u);
}

}  // namespace
