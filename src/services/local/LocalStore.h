#pragma once
/// The local test store. It sells the declared products at catalogue prices; a purchase waits for
/// the buyer, whom the application shell's store dialog asks (Approve or Decline). Paid purchases
/// stay pending, in `store.json` in the data folder, and are delivered again at every start until
/// the game confirms them. The listener hears every result on a later frame.

#include "engine/scene/Behaviour.h"
#include "services/StoreService.h"
#include "services/local/CallbackQueue.h"

#include <optional>
#include <string>
#include <vector>

class LocalStore final : public engine::Behaviour, public IStoreService {
public:
    static constexpr const char* PENDING_FILE = "store.json";

    /// A product the test store sells, at this price.
    struct CatalogueEntry {
        std::string id;
        Price price;
    };

    // Settings, wired before Initialize.
    /// Empty: every declared product, at the price the game lists for it.
    std::vector<CatalogueEntry> catalogue;
    std::string currency = "USD";
    /// Makes the start fail, for trying the game without a store.
    std::optional<StoreInitFailure> initFailure;

    void Initialize(std::vector<ProductDefinition> products, engine::Weak<IStoreListener> listener) override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Purchase(std::string_view productId) override;
    bool Confirm(std::string_view productId) override;
    bool ConfirmTransaction(std::string_view transactionId) override;

    /// The product whose purchase waits for the buyer's answer, for the store dialog.
    const std::optional<std::string>& awaitingBuyer() const { return _awaiting; }
    /// The buyer pays: the purchase becomes pending, is written down, and is delivered. False when
    /// no purchase was waiting.
    bool Approve();
    /// The buyer does not pay; the purchase fails for that reason.
    bool Decline(PurchaseFailure reason = PurchaseFailure::PLAYER_CANCELLED);

    /// Paid and not yet confirmed, oldest first.
    const std::vector<StorePurchase>& pending() const { return _pending; }

private:
    void LoadPending();
    void SavePending() const;
    void BuildCatalogue(const std::vector<ProductDefinition>& products);
    void Fail(std::string_view productId, PurchaseFailure reason);
    void Tell(std::function<void(IStoreListener&)> call);

    engine::Weak<IStoreListener> _listener;
    bool _initializing = false;
    bool _started = false;  // a frame after a successful Initialize
    std::vector<StoreProduct> _products;
    std::vector<StorePurchase> _pending;
    long long _nextTransaction = 1;
    std::optional<std::string> _awaiting;
    CallbackQueue _callbacks;
};

/// "$4.99", "€0.99", or "4.99 CHF" for a currency without a sign of its own here.
std::string LocalizedPrice(Price price, std::string_view currency);
