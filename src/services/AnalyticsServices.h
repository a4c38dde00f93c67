#pragma once
/// The five analytics and attribution services the game reports to, one small interface each.
/// A phone build puts a vendor's library behind each; the local stand-ins write a journal
/// (services/local/LocalAnalytics.h). Every call comes from the main thread; callbacks come
/// back on a later frame, never inside the call that asked for them.

#include "engine/scene/Handle.h"
#include "services/AnalyticsProperties.h"

#include <functional>
#include <string>
#include <string_view>

/// Product analytics: events, user properties and revenue.
class IProductAnalytics {
public:
    struct Options {
        std::string apiKey;  // never logged
        bool logging = false;
        bool sessionEvents = true;  // its own events at the start and end of each period of use
    };

    virtual ~IProductAnalytics() = default;
    virtual void Initialize(const Options& options) = 0;
    /// Properties are null for an event without any.
    virtual void LogEvent(std::string_view name, const PropertyMap* properties) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetUserProperties(const PropertyMap& properties) = 0;
    virtual void LogRevenue(std::string_view productId, int quantity, double price) = 0;
};

/// The engine's own analytics: custom events and store transactions. Needs no start.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;
    virtual void CustomEvent(std::string_view name, const PropertyMap* properties) = 0;
    virtual void Transaction(std::string_view productId, double price, std::string_view currency) = 0;
};

/// The social service's app events and purchases.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    /// `ready` is called once, on a later frame, when the service has started.
    virtual void Initialize(std::function<void()> ready) = 0;
    virtual void LogAppEvent(std::string_view name, const PropertyMap* properties) = 0;
    virtual void LogPurchase(double price, std::string_view currency) = 0;
};

/// Receives what the install attribution service reports about the install.
class IAttributionListener {
public:
    virtual ~IAttributionListener() = default;
    /// The install's conversion data, as the service's JSON text.
    virtual void OnConversionData(std::string_view json) = 0;
    /// A store link the service generated for the player to open.
    virtual void OnStoreLink(std::string_view url) = 0;
};

/// Install attribution: started once; reports the install's conversion data to its listener.
class IInstallAttribution {
public:
    struct Options {
        std::string apiKey;  // never logged
        std::string appId;   // never logged
        bool debug = false;
        bool sandbox = false;
    };

    virtual ~IInstallAttribution() = default;
    /// The listener is held weakly: a report for a listener that has gone reaches nothing.
    virtual void Start(const Options& options, engine::Weak<IAttributionListener> listener) = 0;
};

/// Event attribution: events named by short tokens, and the revenue of store purchases. Needs no
/// start.
class IEventAttribution {
public:
    virtual ~IEventAttribution() = default;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                              std::string_view transactionId) = 0;
};

/// The services the analytics manager forwards to, all borrowed; a missing one is skipped.
struct AnalyticsServices {
    IProductAnalytics* product = nullptr;
    IEngineAnalytics* engine = nullptr;
    ISocialService* social = nullptr;
    IInstallAttribution* install = nullptr;
    IEventAttribution* attribution = nullptr;
};
