#pragma once
/// The boot scene's service objects with the local stand-ins behind their managers: one object
/// each for analytics (with the attribution callbacks), ads, the store and notifications, created
/// in that order so that each manager exists before the next one reports to it. A phone build
/// makes the same objects with its vendors' services in place of the stand-ins.

#include <functional>

namespace engine {
class Scene;
}
class AdsManager;
class AnalyticsManager;
class AttributionCallbacks;
class IapManager;
class LocalAds;
class LocalAnalytics;
class LocalNotifications;
class LocalStore;
class NotificationsManager;

/// All borrowed from the scene.
struct LocalServices {
    AnalyticsManager& analytics;
    AttributionCallbacks& attributionCallbacks;
    AdsManager& ads;
    IapManager& iap;
    NotificationsManager& notifications;
    LocalAnalytics& localAnalytics;
    LocalAds& localAds;
    LocalStore& localStore;
    LocalNotifications& localNotifications;
};

/// Adds the objects to the scene. `configure` sets keys and other settings before any of them is
/// created; the objects wake when the scene's build ends, or at once outside one.
LocalServices AddLocalServices(engine::Scene& scene,
                               const std::function<void(LocalServices&)>& configure = {});
