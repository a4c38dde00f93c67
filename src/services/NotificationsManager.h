#pragma once
/// Binds the game to the device's local notifications: registers the game's one channel when its
/// object is created; at each start the start-up cancels every notification and schedules one
/// reminder 22 hours ahead, in the current language. A scene singleton of the boot scene.

#include "engine/core/Clock.h"
#include "services/NotificationService.h"
#include "services/SceneSingleton.h"

class Contexts;

class NotificationsManager final : public SceneSingleton<NotificationsManager> {
public:
    static constexpr engine::Ticks NEXT_DAY_DELAY = 22 * engine::TICKS_PER_HOUR;
    static constexpr engine::Ticks TEST_DELAY = engine::TICKS_PER_MINUTE;

    // Settings, wired before OnCreate.
    INotificationService* notifications = nullptr;  // borrowed; must outlive the manager

    /// Set once the channel is registered, when the object is created.
    bool inited = false;

    /// The game's channel: "1", "Main Channel", "Generic notifications", importance 4.
    static NotificationChannel Channel();

    /// Keeps the contexts (borrowed for the program's life), then ends once `inited` is set.
    engine::Routine Init(Contexts& contexts);
    void CancelAll();
    /// Schedules the reminder NEXT_DAY_DELAY from now on the local clock. Needs Init.
    void SendNextDayNotification();
    /// The same reminder, TEST_DELAY from now, beside the scheduled one.
    void SendTestNotification();

protected:
    void OnCreate() override;

private:
    void SendReminder(engine::Ticks delay);

    Contexts* _contexts = nullptr;
};
