/*
 * Turns analytics events into text lines and plays a store whose purchases stay pending until
 * confirmed. Purchase and Initialize both report to the listener, and Confirm takes the purchase
 * off the pending list. Services puts the two managers into a boot scene and gives them the
 * addresses of its own fakes, so the fakes have to outlive the world; as members declared before
 * it, they do.
 */
#include "ServiceFakes.h"

#include <algorithm>
#include <variant>

#include <fmt/format.h>

namespace profile_testing {

void RecordingAnalytics::LogEvent(std::string_view name, const PropertyMap* properties) {
    std::string line(name);
    if (properties) {
        std::vector<std::string> pairs;
        for (const Property& property : *properties) {
            const std::string value =
                std::visit([](const auto& held) { return fmt::format("{}", held); }, property.value.value());
            pairs.push_back(property.key + "=" + value);
        }
        line += " {" + fmt::format("{}", fmt::join(pairs, ", ")) + "}";
    }
    calls.push_back(line);
}

void PendingStore::Initialize(std::vector<ProductDefinition> products,
                              engine::Weak<IStoreListener> listener) {
    _listener = listener;
    _products.clear();
    for (const ProductDefinition& product : products)
        _products.push_back(
            {.id = product.id, .type = product.type, .price = {}, .currency = "USD", .priceText = ""});
    if (!_listener) return;
    _listener->OnInitialized();
    // Iterates over a copy, because the listener may call Confirm from OnPurchase, which erases
    // from pending.
    const std::vector<std::string> again = pending;
    for (const std::string& id : again) _listener->OnPurchase({.productId = id, .transactionId = id});
}

const StoreProduct* PendingStore::FindProduct(std::string_view productId) const {
    auto found =
        std::ranges::find_if(_products, [&](const StoreProduct& product) { return product.id == productId; });
    return found == _products.end() ? nullptr : &*found;
}

void PendingStore::Purchase(std::string_view productId) {
    // Recorded before the listener hears of it, so that a Confirm made inside OnPurchase finds the
    // entry.
    pending.emplace_back(productId);
    if (_listener) _listener->OnPurchase({.productId = std::string(productId), .transactionId = ""});
}

bool PendingStore::Confirm(std::string_view productId) {
    auto found = std::ranges::find(pending, productId);
    if (found == pending.end()) return false;
    // Takes off one entry, the oldest: an id bought twice needs two confirmations.
    pending.erase(found);
    return true;
}

Services::Services() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
    world.LoadBootScene("Boot");
    engine::GameObject& object = world.bootScene().CreateRoot("Services");
    analyticsManager = &object.AddBehaviour<AnalyticsManager>();
    analyticsManager->services.product = &analytics;
    analyticsManager->services.attribution = &analytics;
    iapManager = &object.AddBehaviour<IapManager>();
    iapManager->store = &store;
}

Services::~Services() = default;

}  // namespace profile_testing
