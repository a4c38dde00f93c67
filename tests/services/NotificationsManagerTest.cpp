// The notifications manager against a recording service: the channel, the wait of the start-up
// and the reminder's fields and times.

#include "FakeServices.h"
#include "ServicesFixture.h"
#include "services/NotificationsManager.h"

namespace services_testing {
namespace {

using ::testing::ElementsAre;

class NotificationsManagerTest : public ServicesTest {
protected:
    // The order of these members matters, as they are built from top to bottom: the service writes
    // to the journal, and the manager calls the service as soon as it is created.
    Journal journal;
    FakeNotifications service{journal};
    NotificationsManager& manager = Make<NotificationsManager>(
        "NotificationsManager", [&](auto& made) { made.notifications = &service; });
    Host& host = boot().CreateRoot("Bootstrap").AddBehaviour<Host>();
};

TEST_F(NotificationsManagerTest, CreationRegistersTheOneChannelAndInitEndsAtOnce) {
    // The test has called nothing yet, so both entries come from the creation of the manager.
    EXPECT_THAT(journal, ElementsAre("notifications init", "notifications channel 1"));
    const NotificationChannel& channel = service.channels.at(0);
    EXPECT_EQ(channel.title, "Main Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    // Joined with "or", so a single flag that is set fails the check.
    EXPECT_FALSE(channel.bypassDoNotDisturb || channel.showBadge || channel.lights || channel.vibration);
    EXPECT_TRUE(manager.inited);
    // StartRoutine hands back a routine that has already ended, with no frame run.
    EXPECT_FALSE(world->routines().IsRunning(host.StartRoutine(manager.Init(contexts))));
}

TEST_F(NotificationsManagerTest, TheReminderIsLocalizedAndDueTwentyTwoHoursLaterTheTestOneMinuteLater) {
    host.StartRoutine(manager.Init(contexts));
    // Drops the two entries left by the creation, so that the list below holds only the three
    // calls made here.
    journal.clear();
    manager.CancelAll();
    manager.SendNextDayNotification();
    manager.SendTestNotification();
    // From 10:00 on 5 January, 22 hours lead to 08:00 on the 6th, and one minute leads to 10:01 on
    // the same day.
    EXPECT_THAT(journal, ElementsAre("notifications cancel all", "notifications schedule 2026-01-06T08:00:00",
                                     "notifications schedule 2026-01-05T10:01:00"));
    // The next-day reminder was sent first, so it is at index 0.
    const LocalNotification& reminder = service.scheduled.at(0);
    EXPECT_EQ(reminder.title, "The deep is waiting");
    EXPECT_EQ(reminder.text, "Your hero has rested. One more run?");
    EXPECT_EQ(reminder.smallIcon, "icon_small");
    EXPECT_EQ(reminder.largeIcon, "icon_large");
    EXPECT_EQ(reminder.style, 2);
    EXPECT_EQ(reminder.channel, "1");
}

TEST_F(NotificationsManagerTest, AMissingStringGivesAnEmptyTextAndTheReminderStillGoes) {
    // The empty table goes in before Init, so neither Init nor the sending can find the fixture's
    // strings.
    contexts.global().ReplaceLocalization(std::make_shared<const LibLocalization>());
    host.StartRoutine(manager.Init(contexts));
    manager.SendNextDayNotification();
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(service.scheduled.size(), 1u);
    EXPECT_EQ(service.scheduled[0].title, "");
    EXPECT_EQ(service.scheduled[0].text, "");
}

}  // namespace
}  // namespace services_testing
