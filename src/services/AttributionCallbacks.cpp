/*
 * Passes conversion data to analytics, first as an event and then as user properties, and hands
 * store links to openUrl. Text that is not a JSON object still sends the event, without
 * properties.
 */
#include "services/AttributionCallbacks.h"

#include "ecs/Contexts.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Log.h"
#include "services/AnalyticsManager.h"

namespace {

bool IsFirstLaunch() {
    ProfileContext& profile = Contexts::sharedInstance().profile();
    return profile.hasTutorial() && profile.tutorial()->firstStart;
}

}  // namespace

void AttributionCallbacks::OnConversionData(std::string_view json) {
    const std::optional<PropertyMap> data = ParsePropertyMap(json);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Returns before sended is set, so a later report can still send the event.
    if (!analytics) return;
    if (IsFirstLaunch() && !sended) {
        if (data)
            analytics->LogEvent("Conversion data", *data);
        else
            analytics->LogEvent("Conversion data");
        sended = true;
    }
    // Runs for each report that finds analytics, first launch or not.
    analytics->SetUserProperties(data ? *data : PropertyMap{});
}

void AttributionCallbacks::OnStoreLink(std::string_view url) {
    if (openUrl)
        openUrl(url);
    else
        engine::Log::Info("A store link was generated, with nothing to open it");
}
