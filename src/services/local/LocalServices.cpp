/*
 * Builds five scene objects that pair service managers with their local services, and wires them
 * together. The objects are made inactive first, then given their behaviours, then connected by
 * pointers, then handed to the caller's configure function, and only after that activated. That
 * order is the point of the function: a behaviour has its pointers and settings in place before it
 * wakes. The returned references are to behaviours that the scene owns.
 */
#include "services/local/LocalServices.h"

#include "engine/scene/Scene.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionCallbacks.h"
#include "services/IapManager.h"
#include "services/NotificationsManager.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalStore.h"

#include <array>

namespace {

/// Asleep until wired, so that no OnCreate sees a setting missing.
engine::GameObject& Asleep(engine::Scene& scene, const char* name) {
    engine::GameObject& object = scene.CreateRoot(name);
    object.SetActive(false);
    return object;
}

}  // namespace

LocalServices AddLocalServices(engine::Scene& scene, const std::function<void(LocalServices&)>& configure) {
    engine::GameObject& analyticsObject = Asleep(scene, "AnalyticsManager");
    engine::GameObject& callbacksObject = Asleep(scene, "AttributionCallbacks");
    engine::GameObject& adsObject = Asleep(scene, "AdsManager");
    engine::GameObject& iapObject = Asleep(scene, "IapManager");
    engine::GameObject& notificationsObject = Asleep(scene, "NotificationsManager");

    // A manager and its local service share an object, so one activation below wakes both. The
    // attribution callbacks have an object to themselves.
    LocalServices services{
        .analytics = analyticsObject.AddBehaviour<AnalyticsManager>(),
        .attributionCallbacks = callbacksObject.AddBehaviour<AttributionCallbacks>(),
        .ads = adsObject.AddBehaviour<AdsManager>(),
        .iap = iapObject.AddBehaviour<IapManager>(),
        .notifications = notificationsObject.AddBehaviour<NotificationsManager>(),
        .localAnalytics = analyticsObject.AddBehaviour<LocalAnalytics>(),
        .localAds = adsObject.AddBehaviour<LocalAds>(),
        .localStore = iapObject.AddBehaviour<LocalStore>(),
        .localNotifications = notificationsObject.AddBehaviour<LocalNotifications>(),
    };
    // The managers get plain pointers to behaviours on scene objects and own none of them.
    services.analytics.services = services.localAnalytics.services();
    services.analytics.attributionCallbacks = &services.attributionCallbacks;
    services.ads.ads = &services.localAds;
    services.iap.store = &services.localStore;
    services.notifications.notifications = &services.localNotifications;
    // Runs after the wiring, so it can also replace a pointer set above, and before activation, so
    // what it sets is there when the behaviours wake. The default is an empty function, which must
    // not be called.
    if (configure) configure(services);

    // Activated in the order of creation, analytics first and notifications last.
    for (engine::GameObject* object :
         std::array{&analyticsObject, &callbacksObject, &adsObject, &iapObject, &notificationsObject}) {
        object->SetActive(true);
    }
    return services;
}
