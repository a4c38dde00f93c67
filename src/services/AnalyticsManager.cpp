/*
 * Fans each report out to whichever borrowed services are set, testing every pointer on its own so
 * that a missing service never stops the others. Init starts the services that need starting and
 * may wait for the social one; the reporting calls do not check whether it has run. The half-hour
 * ticker is a separate routine that reports through LogEvent like any other sender.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/AttributionCallbacks.h"

#include <memory>

namespace {

constexpr int REVENUE_QUANTITY = 1;  // every store purchase is of one product

/// Resumes once the flag is set or that many real seconds have passed. Made outside the routine:
/// GCC 12 releases the copied captures of a lambda written inside a co_await once too often.
engine::RoutineAwait ReadyOrTimeUp(std::shared_ptr<const bool> ready, const engine::FrameTime& time,
                                   float seconds) {
    // The deadline is fixed once, in real time, so the game's time scale does not stretch the
    // wait. The frame time is captured by reference and must outlive the wait; the flag is shared,
    // so it stays valid by itself.
    const float deadline = time.realTime() + seconds;
    return engine::WaitUntil([ready, &time, deadline] { return *ready || time.realTime() >= deadline; });
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name) {
    Forward(name, nullptr);
}

void AnalyticsManager::LogEvent(std::string_view name, const PropertyMap& properties) {
    Forward(name, &properties);
}

// Both LogEvent overloads end here; a null pointer stands for an event without properties, which
// is different from passing an empty map.
void AnalyticsManager::Forward(std::string_view name, const PropertyMap* properties) {
    if (services.product) services.product->LogEvent(name, properties);
    if (services.engine) services.engine->CustomEvent(name, properties);
    if (services.social) services.social->LogAppEvent(name, properties);
}

void AnalyticsManager::SetUserProperty(std::string_view key, std::string_view value) {
    if (services.product) services.product->SetUserProperty(key, value);
}

void AnalyticsManager::SetUserProperties(const PropertyMap& properties) {
    if (services.product) services.product->SetUserProperties(properties);
}

void AnalyticsManager::LogRevenue(std::string_view productId, Price price, std::string_view currency) {
    if (services.engine) services.engine->Transaction(productId, price.AsDouble(), currency);
    // The quantity is 1, so the price passed here is also the whole revenue of the purchase.
    if (services.product) services.product->LogRevenue(productId, REVENUE_QUANTITY, price.AsDouble());
    if (services.social) services.social->LogPurchase(price.AsDouble(), currency);
}

void AnalyticsManager::ALogRevenue(std::string_view /*productId*/, Price price, std::string_view currency,
                                   std::string_view transactionId) {
    if (!services.attribution) return;
    services.attribution->TrackRevenue(revenue_all, price.AsDouble(), currency, transactionId);
    services.attribution->TrackEvent(unique_pu);
}

void AnalyticsManager::ATrackEvent(std::string_view token) {
    if (services.attribution) services.attribution->TrackEvent(token);
}

engine::Routine AnalyticsManager::Init() {
    if (services.product) {
        services.product->Initialize(
            {.apiKey = productAnalyticsApiKey, .logging = productAnalyticsLogging, .sessionEvents = true});
    }
    if (services.install) {
        // Stays empty when no callbacks are wired; the install service is started all the same,
        // with no one to report to.
        engine::Weak<IAttributionListener> listener;
        if (attributionCallbacks) listener = engine::WeakOf(*attributionCallbacks);
        services.install->Start({.apiKey = attributionApiKey,
                                 .appId = attributionAppId,
                                 .debug = attributionDebug,
                                 .sandbox = attributionSandbox},
                                listener);
    }
    // Only the social service is waited for, so without it the routine ends here and start-up is
    // not held up.
    if (!services.social) co_return;

    // Shared with the answer, which may come after this routine has given up and ended.
    const auto ready = std::make_shared<bool>(false);
    services.social->Initialize([ready] { *ready = true; });
    co_await ReadyOrTimeUp(ready, world().time(), SOCIAL_READY_TIMEOUT);
    // Tests the flag, not the clock: an answer that arrives by the time the wait ends counts as
    // ready, even at the deadline, and gives no warning.
    if (!*ready) {
        engine::Log::Warning(
            "The social service did not report ready within {} s; start-up goes on without it",
            SOCIAL_READY_TIMEOUT);
    }
}

engine::Routine AnalyticsManager::FirstHalfHour() {
    for (int minute = 1; minute <= HALF_HOUR_MINUTES; ++minute) {
        // The wait comes before the event, so minute 1 goes out after about 60 real seconds and
        // minute 30 after about 1,800.
        co_await engine::WaitRealSeconds(TICKER_MINUTE);
        LogEvent("Half hour", {{"Minute", minute}});
    }
}

void AnalyticsManager::StartFirstHalfHour() {
    // Nothing here checks for a ticker already running, so it is up to the caller to start it
    // once.
    StartRoutine(FirstHalfHour());
}
