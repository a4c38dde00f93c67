#pragma once
/// The store purchase service: the product catalogue with localized prices, purchases, and the
/// pending purchases that the store keeps open until the game confirms them. A phone build puts
/// the platform's store behind this interface; the local test store is services/local/LocalStore.h.
/// Every call comes from the main thread; results come back to the listener on a later frame.

#include "engine/scene/Handle.h"
#include "library/LibraryRecord.h"
#include "library/ShopRecords.h"
#include "services/Price.h"

#include <string>
#include <string_view>
#include <vector>

/// A product the game declares at start-up, with its id in each store.
struct ProductDefinition {
    std::string id;  // the game's id (`LibSku::gameId`)
    ProductType type = ProductType::Consumable;
    std::string androidId;
    std::string iosId;
    Price listedPrice;  // the price the game's library lists; only a test store quotes it
};

/// A product as the store knows it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    Price price;
    std::string currency;   // ISO 4217 code
    std::string priceText;  // localized, for the shop's cells: "$0.99"
};

/// A paid purchase. It stays pending with the store, and is delivered again at every start,
/// until the game confirms it.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

/// Why the store did not start. Purchases stay off for this run of the program.
LIBRARY_ENUM(StoreInitFailure, PURCHASING_DISABLED = 0, NO_PRODUCTS_AVAILABLE = 1, APP_NOT_KNOWN = 2,
             OTHER = 3)
/// Why a purchase did not go through. PURCHASE_PENDING: this product, or another purchase, is
/// still open.
LIBRARY_ENUM(PurchaseFailure, PLAYER_CANCELLED = 0, PAYMENT_DECLINED = 1, PURCHASE_PENDING = 2,
             PRODUCT_UNAVAILABLE = 3, STORE_UNAVAILABLE = 4, UNKNOWN = 5)

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    /// A purchase paid for, or one still pending from an earlier run. It stays pending until
    /// Confirm.
    virtual void OnPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    /// Starts the store with the game's products; the listener, held weakly, then hears
    /// OnInitialized (followed by every purchase still pending) or OnInitializeFailed.
    virtual void Initialize(std::vector<ProductDefinition> products,
                            engine::Weak<IStoreListener> listener) = 0;
    /// The product as the store quotes it; null before initialisation or when the store lacks it.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    /// Starts buying; the listener hears OnPurchase or OnPurchaseFailed. An unknown product fails.
    virtual void Purchase(std::string_view productId) = 0;
    /// Closes the oldest pending purchase of the product; false when none is pending.
    virtual bool Confirm(std::string_view productId) = 0;
    /// Closes the pending purchase of that transaction; false when it is not pending.
    virtual bool ConfirmTransaction(std::string_view transactionId) = 0;
};
