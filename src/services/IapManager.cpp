/*
 * Connects the game to the store: it registers the library's products, passes purchases and
 * confirmations on, and turns the store's reports into components and analytics. Init comes first,
 * because it sets the contexts that the callbacks use. The store's success report then sets
 * _inited, and until that happens product look-ups give null and purchases or confirmations do
 * nothing.
 */
#include "services/IapManager.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Log.h"
#include "library/LibraryData.h"
#include "services/AnalyticsManager.h"

namespace {

std::string TextOf(const LibString& text) {
    return text.value_or(std::string{});
}

}  // namespace

void IapManager::Init(Contexts& contexts) {
    // _inited is set only by the store's success report, so a repeated call returns here after a
    // success, while after a failure it tries again.
    if (_inited) return;
    _contexts = &contexts;
    std::vector<ProductDefinition> products;
    for (const LibSku& sku : LibEntries<LibSku>(contexts.global().library()->library->skus)) {
        products.push_back({.id = TextOf(sku.gameId),
                            .type = sku.type,
                            .androidId = TextOf(sku.androidId),
                            .iosId = TextOf(sku.iosId),
                            .listedPrice = Price::FromFloat(sku.price)});
    }
    // Leaving here keeps _inited false, which is what stops the methods below from using the null
    // store.
    if (!store) {
        engine::Log::Warning("No store service: purchases are off");
        return;
    }
    store->Initialize(std::move(products), engine::WeakOf(*this));
}

const StoreProduct* IapManager::GetProduct(const LibSku& sku) const {
    if (!_inited) return nullptr;
    return store->FindProduct(TextOf(sku.gameId));
}

void IapManager::Purchase(const LibSku& sku) {
    if (_inited) store->Purchase(TextOf(sku.gameId));
}

// Confirms by product, whereas ConsumeTransaction confirms one particular transaction.
void IapManager::Consume(const LibSku& sku) {
    if (_inited) store->Confirm(TextOf(sku.gameId));
}

void IapManager::ConsumeTransaction(std::string_view transactionId) {
    if (_inited) store->ConfirmTransaction(transactionId);
}

void IapManager::OnInitialized() {
    _inited = true;
    GlobalContext& global = _contexts->global();
    // Replaces the component only where one exists, so a start without it creates none.
    if (global.hasShopRefresh()) global.ReplaceShopRefresh(true, true, false);
}

void IapManager::OnInitializeFailed(StoreInitFailure reason) {
    engine::Log::Warning("Billing failed to initialize!");
    switch (reason) {
        case StoreInitFailure::PURCHASING_DISABLED:
            engine::Log::Warning("Billing disabled!");
            break;
        case StoreInitFailure::NO_PRODUCTS_AVAILABLE:
            engine::Log::Warning("No products available for purchase!");
            break;
        case StoreInitFailure::APP_NOT_KNOWN:
            engine::Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
        case StoreInitFailure::OTHER:
            break;
    }
}

void IapManager::OnPurchase(const StorePurchase& purchase) {
    engine::Log::Info("Purchase OK: {}", purchase.productId);
    const StoreProduct* product = store->FindProduct(purchase.productId);
    // A product the store cannot find still goes through: revenue is reported with a default price
    // and an empty currency, and the goods are requested all the same.
    const Price price = product ? product->price : Price{};
    const std::string currency = product ? product->currency : std::string{};
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics) analytics->LogRevenue(purchase.productId, price, currency);
    // This entity is what the shop system turns into goods. It is created whether or not analytics
    // exists, so a missing analytics manager never costs the player a purchase.
    _contexts->global().CreateEntity().AddIapPurchase(purchase.productId);
    if (analytics) analytics->ALogRevenue(purchase.productId, price, currency, purchase.transactionId);
    // Left pending: the shop confirms it once the goods are saved.
}

void IapManager::OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) {
    engine::Log::Warning("Purchase failed: {}", productId);
    // The fallback text covers a reason value that has no name.
    engine::Log::Warning("{}", EnumName(reason).value_or("UNKNOWN"));
}
