#pragma once
/// The one entry point for usage analytics: every report of the game goes through here and is
/// forwarded to the services that take that kind of data. A scene singleton of the boot scene;
/// it also runs the half-hour ticker of the first launch.

#include "services/AnalyticsProperties.h"
#include "services/AnalyticsServices.h"
#include "services/Price.h"
#include "services/SceneSingleton.h"

#include <string>
#include <string_view>

class AttributionCallbacks;

class AnalyticsManager final : public SceneSingleton<AnalyticsManager> {
public:
    // Tokens of the event attribution service.
    static constexpr std::string_view RV_click = "vu4nhs";     // rewarded video requested
    static constexpr std::string_view RV_start = "kl9bte";     // rewarded video started
    static constexpr std::string_view RV_finish = "mo7ecr";    // rewarded video watched to the end
    static constexpr std::string_view revenue_all = "dr5zfo";  // every store purchase, with its revenue
    static constexpr std::string_view unique_pu = "xp3gwy";    // every store purchase, after revenue_all
    static constexpr std::string_view Tutorial_complete = "qe3rx8";  // the last tutorial completed
    static constexpr std::string_view Prog_1 = "hutm4k";             // end of a run, by run count
    static constexpr std::string_view Prog_2 = "wi5dzn";             // end of a run, by run count
    static constexpr std::string_view Prog_3 = "rn2wqe";             // end of a run, by dungeon progress
    static constexpr std::string_view Prog_4 = "gx6pla";             // end of a run, by dungeon progress
    static constexpr std::string_view Prog_5 = "zd8kmy";             // an item upgraded to level 10
    static constexpr std::string_view Prog_6 = "tavmub";             // a talent upgraded to level 10

    /// How long start-up waits for the social service before it goes on without it.
    static constexpr float SOCIAL_READY_TIMEOUT = 5.0f;  // real seconds
    static constexpr int HALF_HOUR_MINUTES = 30;
    static constexpr float TICKER_MINUTE = 60.0f;  // real seconds

    // Settings, wired before OnCreate. Keys and ids are empty by default and never logged.
    std::string productAnalyticsApiKey;
    bool productAnalyticsLogging = false;
    std::string attributionApiKey;
    std::string attributionAppId;
    bool attributionDebug = false;
    bool attributionSandbox = false;
    AnalyticsServices services;                            // borrowed; each must outlive the manager
    AttributionCallbacks* attributionCallbacks = nullptr;  // borrowed; where install attribution reports

    /// An event to the product analytics, the engine's analytics and the social service.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const PropertyMap& properties);
    /// Product analytics only.
    void SetUserProperty(std::string_view key, std::string_view value);
    void SetUserProperties(const PropertyMap& properties);
    /// A store purchase's revenue, to the engine's analytics, product analytics and the social
    /// service.
    void LogRevenue(std::string_view productId, Price price, std::string_view currency);
    /// A store purchase's revenue to event attribution: `revenue_all` with the revenue and
    /// transaction, then `unique_pu`. The product id is not sent.
    void ALogRevenue(std::string_view productId, Price price, std::string_view currency,
                     std::string_view transactionId);
    /// One event attribution event.
    void ATrackEvent(std::string_view token);

    /// Starts the services and ends once the social service is ready, or after
    /// SOCIAL_READY_TIMEOUT real seconds without it. Run by the start-up on its own object.
    engine::Routine Init();
    /// Sends "Half hour" with "Minute" 1 to 30, one each real minute.
    engine::Routine FirstHalfHour();
    /// Runs FirstHalfHour on the manager's own object.
    void StartFirstHalfHour();

private:
    void Forward(std::string_view name, const PropertyMap* properties);
};
