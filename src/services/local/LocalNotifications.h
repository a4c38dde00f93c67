#pragma once
/// The local stand-in of the device's notifications: it keeps the registered channels and what
/// is scheduled in `notifications.json` in the data folder, with times as local ISO times
/// ("2026-01-06T08:00:00"), so the schedule of one start is there for the next to cancel.

#include "engine/scene/Behaviour.h"
#include "services/NotificationService.h"

#include <vector>

class LocalNotifications final : public engine::Behaviour, public INotificationService {
public:
    static constexpr const char* SCHEDULE_FILE = "notifications.json";

    /// Reads the schedule left by the last run.
    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const LocalNotification& notification) override;

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    /// In the order scheduled.
    const std::vector<LocalNotification>& scheduled() const { return _scheduled; }

private:
    void Save() const;

    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _scheduled;
};
