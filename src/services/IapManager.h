#pragma once
/// Binds the game to the store: declares the library's products at start-up, gives the shop the
/// store's prices, starts purchases, and hands each paid purchase to the game as a Global
/// `IapPurchase` entity. The store keeps a purchase pending, and delivers it again at the next
/// start, until the game confirms it with Consume: the shop confirms only once a save that holds
/// the goods has been written, so a crash never loses paid goods. A scene singleton of the boot
/// scene.

#include "services/SceneSingleton.h"
#include "services/StoreService.h"

#include <string_view>

class Contexts;
struct LibSku;

class IapManager final : public SceneSingleton<IapManager>, public IStoreListener {
public:
    // Settings, wired before OnCreate.
    IStoreService* store = nullptr;  // borrowed; must outlive the manager

    /// Whether the store has reported a successful start.
    bool Inited() const { return _inited; }
    /// Declares one product per library sku, in list order, and starts the store. Once only; the
    /// contexts are borrowed for the program's life.
    void Init(Contexts& contexts);
    /// The store's product of the sku's game id; null before the store has started or when it
    /// lacks the product.
    const StoreProduct* GetProduct(const LibSku& sku) const;
    /// Starts buying the sku's product; nothing before the store has started.
    void Purchase(const LibSku& sku);
    /// Confirms the oldest pending purchase of the sku's product, which the store then forgets;
    /// nothing before the store has started. Call it only after the goods have been saved.
    void Consume(const LibSku& sku);
    /// Confirms the pending purchase of that transaction.
    void ConsumeTransaction(std::string_view transactionId);

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitFailure reason) override;
    void OnPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) override;

private:
    bool _inited = false;
    Contexts* _contexts = nullptr;
};
