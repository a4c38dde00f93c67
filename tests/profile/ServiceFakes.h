#pragma once
// The boot scene's analytics and store managers over recording fakes, so that the profile's
// reports and confirmations can be read back.

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "services/AnalyticsManager.h"
#include "services/IapManager.h"

namespace profile_testing {

/// Events as "name {key=value, ...}" and attribution tokens as "token:xxxxxx", in order.
class RecordingAnalytics final : public IProductAnalytics, public IEventAttribution {
public:
    std::vector<std::string> calls;

    void Initialize(const Options&) override {}
    void LogEvent(std::string_view name, const PropertyMap* properties) override;
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserProperties(const PropertyMap&) override {}
    void LogRevenue(std::string_view, int, double) override {}
    void TrackEvent(std::string_view token) override { calls.push_back("token:" + std::string(token)); }
    void TrackRevenue(std::string_view, double, std::string_view, std::string_view) override {}
};

/// A store that keeps every paid purchase pending until it is confirmed, and delivers the
/// pending ones again whenever it starts, as a real store does after a restart.
class PendingStore final : public IStoreService {
public:
    std::vector<std::string> pending;  // product ids, oldest first

    void Initialize(std::vector<ProductDefinition> products, engine::Weak<IStoreListener> listener) override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Purchase(std::string_view productId) override;
    bool Confirm(std::string_view productId) override;
    bool ConfirmTransaction(std::string_view) override { return false; }

private:
    std::vector<StoreProduct> _products;
    engine::Weak<IStoreListener> _listener;
};

/// A world whose boot scene holds the two managers.
class Services {
public:
    Services();
    ~Services();

    RecordingAnalytics analytics;
    PendingStore store;
    engine::ManualClock clock{0};
    engine::Random random;
    engine::World world;
    AnalyticsManager* analyticsManager = nullptr;
    IapManager* iapManager = nullptr;
};

}  // namespace profile_testing
