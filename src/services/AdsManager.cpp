#include "services/AdsManager.h"

#include "services/AnalyticsManager.h"

namespace {

void TrackEvent(std::string_view token) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ATrackEvent(token);
}

}  // namespace

void AdsManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (ads) ads->Initialize(androidGameId, testMode, engine::WeakOf(*this));
}

bool AdsManager::IsReady(std::string_view placement) const {
    return ads && ads->IsReady(placement);
}

void AdsManager::ShowVideo(std::string_view placement, ResultAction action) {
    _resultAction = std::move(action);
    if (ads) {
        ads->Show(placement);
    } else {
        // Like a service that cannot show: the caller still hears, and closes its overlay.
        Invoke(
            "NoAdService", 0.0f,
            [this, failed = std::string(placement)] { OnAdFinished(failed, AdShowResult::FAILED); },
            engine::TimeMode::Real);
    }
    TrackEvent(AnalyticsManager::RV_click);
}

void AdsManager::OnAdReady(std::string_view /*placement*/) {}

void AdsManager::OnAdError(std::string_view /*message*/) {}

void AdsManager::OnAdStarted(std::string_view /*placement*/) {
    TrackEvent(AnalyticsManager::RV_start);
}

void AdsManager::OnAdFinished(std::string_view placement, AdShowResult result) {
    if (result == AdShowResult::FINISHED) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogEvent("Video ad", {{"Placement", placement}});
        TrackEvent(AnalyticsManager::RV_finish);
    }
    // A copy: the action may start the next video, which replaces the kept one.
    if (ResultAction action = _resultAction) action(placement, result);
}
