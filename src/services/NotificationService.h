#pragma once
/// The device's local notifications: one channel, scheduling at a local time, cancelling all.
/// A phone build puts the platform's notifications behind this interface; the local stand-in
/// writes its schedule to a file (services/local/LocalNotifications.h). The service reports
/// nothing back.

#include "engine/core/Clock.h"

#include <string>

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    int importance = 0;  // 4 is high
    bool bypassDoNotDisturb = false;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::Ticks fireTime = 0;  // local clock
    int style = 0;               // 2 is big text
    std::string channel;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Initialize() = 0;
    /// Registering a channel id again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Cancels every scheduled and every shown notification of the game.
    virtual void CancelAll() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
};
