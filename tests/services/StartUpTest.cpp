// The services as the start-up uses them, in its order, with the local stand-ins: each wait ends
// on a later frame and the data folder holds what playtests read.

#include "LocalServicesFixture.h"

namespace services_testing {
namespace {

class StartUpTest : public LocalServicesTest {
public:
    engine::Routine StartUp() {
        co_await analytics().Init();
        iap().Init(contexts);
        co_await services->notifications.Init(contexts);
        services->notifications.CancelAll();
        services->notifications.SendNextDayNotification();
        started = true;
    }

    bool started = false;
};

TEST_F(StartUpTest, TheServicesStartWithinAFewFramesAndLeaveTheirFiles) {
    host->StartRoutine(StartUp());
    EXPECT_FALSE(started) << "the social service answers on a later frame";
    int frames = 0;
    while (!started && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 2) << "one frame for the social service's answer, one for the routine awaiting it";
    EXPECT_FALSE(iap().Inited());
    Frames(1);
    EXPECT_TRUE(iap().Inited());
    EXPECT_TRUE(ads().IsReady("revive"));

    EXPECT_FALSE(JournalLines().empty());
    EXPECT_EQ(DataJson(LocalNotifications::SCHEDULE_FILE)["scheduled"].size(), 1u);
    EXPECT_FALSE(engine::Files::Exists(folder.path / LocalStore::PENDING_FILE)) << "nothing bought yet";
}

}  // namespace
}  // namespace services_testing
