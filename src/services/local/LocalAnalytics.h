#pragma once
/// The local stand-ins of the five analytics services: each call becomes one line of the journal
/// `analytics.jsonl` in the data folder, under the service's name ("product", "engine",
/// "social", "install", "attribution"). Keys and ids are never written. Nothing goes over the
/// network. The social service reports ready, and the install attribution its conversion data,
/// on a later frame.

#include "engine/scene/Behaviour.h"
#include "services/AnalyticsServices.h"
#include "services/local/AnalyticsJournal.h"
#include "services/local/CallbackQueue.h"

#include <memory>
#include <string>

class LocalAnalytics;

class LocalProductAnalytics final : public IProductAnalytics {
public:
    explicit LocalProductAnalytics(LocalAnalytics& owner) : _owner(owner) {}
    void Initialize(const Options& options) override;
    void LogEvent(std::string_view name, const PropertyMap* properties) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserProperties(const PropertyMap& properties) override;
    void LogRevenue(std::string_view productId, int quantity, double price) override;

private:
    LocalAnalytics& _owner;
};

class LocalEngineAnalytics final : public IEngineAnalytics {
public:
    explicit LocalEngineAnalytics(LocalAnalytics& owner) : _owner(owner) {}
    void CustomEvent(std::string_view name, const PropertyMap* properties) override;
    void Transaction(std::string_view productId, double price, std::string_view currency) override;

private:
    LocalAnalytics& _owner;
};

class LocalSocialService final : public ISocialService {
public:
    explicit LocalSocialService(LocalAnalytics& owner) : _owner(owner) {}
    void Initialize(std::function<void()> ready) override;
    void LogAppEvent(std::string_view name, const PropertyMap* properties) override;
    void LogPurchase(double price, std::string_view currency) override;

private:
    LocalAnalytics& _owner;
};

class LocalInstallAttribution final : public IInstallAttribution {
public:
    explicit LocalInstallAttribution(LocalAnalytics& owner) : _owner(owner) {}
    void Start(const Options& options, engine::Weak<IAttributionListener> listener) override;

private:
    LocalAnalytics& _owner;
};

class LocalEventAttribution final : public IEventAttribution {
public:
    explicit LocalEventAttribution(LocalAnalytics& owner) : _owner(owner) {}
    void TrackEvent(std::string_view token) override;
    void TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                      std::string_view transactionId) override;

private:
    LocalAnalytics& _owner;
};

/// Owns the five stand-ins and their journal; put it on the analytics manager's object.
class LocalAnalytics final : public engine::Behaviour {
public:
    static constexpr const char* JOURNAL_FILE = "analytics.jsonl";

    // Settings, wired before the first call.
    std::size_t maxJournalBytes = AnalyticsJournal::DEFAULT_MAX_BYTES;
    /// What the local install attribution reports: a local install comes from no campaign.
    std::string conversionData = R"({"source": "local"})";

    /// The five, borrowed from this behaviour.
    AnalyticsServices services();

    /// Opened at the first line, in the data folder; null without a data folder.
    AnalyticsJournal* journal();
    void Write(const nlohmann::ordered_json& line);
    void Post(std::function<void()> call) { _callbacks.Post(world(), std::move(call)); }

private:
    LocalProductAnalytics _product{*this};
    LocalEngineAnalytics _engine{*this};
    LocalSocialService _social{*this};
    LocalInstallAttribution _install{*this};
    LocalEventAttribution _attribution{*this};
    std::unique_ptr<AnalyticsJournal> _journal;
    bool _noFolderLogged = false;
    CallbackQueue _callbacks;
};
