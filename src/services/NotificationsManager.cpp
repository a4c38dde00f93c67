/*
 * Builds one localized reminder and hands it to the borrowed notification service, to fire after a
 * given delay. OnCreate registers the channel, Init supplies the contexts that hold the texts, and
 * both public sends meet in SendReminder, which refuses to work before Init.
 */
#include "services/NotificationsManager.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "library/LocalizationRecords.h"

namespace {

constexpr int BIG_TEXT_STYLE = 2;

}  // namespace

NotificationChannel NotificationsManager::Channel() {
    return {.id = "1", .title = "Main Channel", .description = "Generic notifications", .importance = 4};
}

void NotificationsManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (notifications) {
        notifications->Initialize();
        notifications->RegisterChannel(Channel());
    }
    // Set even when no service is wired; otherwise the wait in Init would not end.
    inited = true;
}

engine::Routine NotificationsManager::Init(Contexts& contexts) {
    _contexts = &contexts;
    while (!inited) co_await engine::NextFrame();
}

void NotificationsManager::CancelAll() {
    if (notifications) notifications->CancelAll();
}

void NotificationsManager::SendNextDayNotification() {
    SendReminder(NEXT_DAY_DELAY);
}

void NotificationsManager::SendTestNotification() {
    SendReminder(TEST_DELAY);
}

void NotificationsManager::SendReminder(engine::Ticks delay) {
    // Tested before the service, so a call made too early is logged even where no service is
    // wired.
    if (!_contexts) {
        engine::Log::Error("A notification was sent before the notifications were initialised");
        return;
    }
    if (!notifications) return;
    GlobalContext& global = _contexts->global();
    const LibLocalization none;  // a missing table gives empty texts, and the reminder still goes
    // `none` is a named local so that this reference stays valid until the texts below have been
    // read.
    const LibLocalization& strings =
        global.hasLocalization() && global.localization()->value ? *global.localization()->value : none;
    // A key the table lacks gives an empty text. With NEXT_DAY_DELAY, a start at 20:00 fires at
    // 18:00 the next day.
    notifications->Schedule({.title = strings.GetString("str_notif_next_day_title").value_or(""),
                             .text = strings.GetString("str_notif_next_day_text").value_or(""),
                             .smallIcon = "icon_small",
                             .largeIcon = "icon_large",
                             .fireTime = world().clock().Now() + delay,
                             .style = BIG_TEXT_STYLE,
                             .channel = Channel().id});
}
