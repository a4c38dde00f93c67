// The local notifications for real: the schedule file that one start leaves and the next one
// cancels.

#include "LocalServicesFixture.h"

namespace services_testing {
namespace {

class LocalNotificationsTest : public LocalServicesTest {
public:
    /// What the start-up does with notifications.
    void StartUp() {
        NotificationsManager& notifications = services->notifications;
        // The handle is not kept: Init ends inside StartRoutine, so the next calls need no frame
        // in between.
        host->StartRoutine(notifications.Init(contexts));
        // Must come before the new reminder is scheduled, or it would clear that one too.
        notifications.CancelAll();
        notifications.SendNextDayNotification();
    }
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> times;
        // Held in a variable because a loop straight over DataJson(...)["scheduled"] would walk a
        // part of a temporary that is already destroyed.
        const nlohmann::json file = DataJson(LocalNotifications::SCHEDULE_FILE);
        for (const nlohmann::json& notification : file["scheduled"])
            times.push_back(notification["fireTime"]);
        return times;
    }
};

TEST_F(LocalNotificationsTest, TheFileHoldsTheChannelAndTheReminderAtItsLocalTime) {
    StartUp();
    const nlohmann::json schedule = DataJson(LocalNotifications::SCHEDULE_FILE);
    ASSERT_EQ(schedule["channels"].size(), 1u);
    EXPECT_EQ(schedule["channels"][0]["id"], "1");
    EXPECT_EQ(schedule["channels"][0]["title"], "Main Channel");
    EXPECT_EQ(schedule["channels"][0]["importance"], 4);
    ASSERT_EQ(schedule["scheduled"].size(), 1u);
    // The fixture's clock stands at 10:00 on 5 January, and 22 hours later is 08:00 on the 6th.
    EXPECT_EQ(schedule["scheduled"][0], nlohmann::json::parse(R"({"title": "The deep is waiting",
        "text": "Your hero has rested. One more run?", "smallIcon": "icon_small", "largeIcon": "icon_large",
        "fireTime": "2026-01-06T08:00:00", "style": 2, "channel": "1"})"));
}

TEST_F(LocalNotificationsTest, EachStartCancelsWhatTheLastLeftAndSchedulesOneReminder) {
    StartUp();
    services->notifications.SendTestNotification();
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-01-06T08:00:00", "2026-01-05T10:01:00"}));

    // The clock belongs to the fixture and keeps its time over the restart: 11:00 plus 22 hours
    // gives the 09:00 expected below.
    clock.AdvanceSeconds(3600.0);
    Restart();
    // Looked at before StartUp, whose CancelAll empties the list.
    EXPECT_EQ(services->localNotifications.scheduled().size(), 2u) << "read back from the file";
    StartUp();
    EXPECT_EQ(FireTimes(), std::vector<std::string>{"2026-01-06T09:00:00"});
    EXPECT_EQ(services->localNotifications.channels().size(), 1u) << "registered again, not twice";
}

}  // namespace
}  // namespace services_testing
