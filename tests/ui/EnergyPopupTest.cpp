// The add-energy popup: a finished video pays and is saved at once, a skipped one pays nothing,
// and taps while the video plays never pay twice.

#include "MenuFixture.h"

TEST_F(MenuTest, AFinishedVideoGivesFiveEnergyKeepsTheRefillTimeAndIsSavedAtOnce) {
    std::int64_t restore = 0;
    Start([&](ProfileContext& profile) {
        restore = clock.Now() + 600 * engine::TICKS_PER_SECOND;
        profile.ReplaceEnergy(10, restore);
    });
    Tap("Currency/Energy");
    Run(0.6f);
    TapTwice("AddEnergyPopup/Window/Receive");
    Tap("AddEnergyPopup/Window/Receive");  // the video is on its way: nothing more
    Run(6.5f);
    EXPECT_EQ(energy(), 15);
    EXPECT_EQ(profile().energy()->restoreTime, restore);
    EXPECT_EQ(Control("AddEnergyPopup/Window/Receive"), nullptr);  // closed

    // Quitting right away keeps it.
    Start();
    EXPECT_EQ(energy(), 15);
}

TEST_F(MenuTest, ASkippedVideoGivesNothingAndLeavesThePopupOpen) {
    Start([](ProfileContext& profile) { profile.ReplaceEnergy(10, 0); });
    Tap("Currency/Energy");
    Run(0.6f);
    Tap("AddEnergyPopup/Window/Receive");
    Run(0.6f);
    Tap("VideoPopup/Window/Skip");
    Run(1.0f);
    EXPECT_EQ(energy(), 10);
    ASSERT_NE(Control("AddEnergyPopup/Window/Close"), nullptr);
    Tap("AddEnergyPopup/Window/Close");
    Run(0.6f);
    EXPECT_EQ(Control("AddEnergyPopup/Window/Close"), nullptr);
}
