/*
 * Simulates a store in which a purchase waits for an answer and then for a confirmation.
 * Initialize loads unconfirmed purchases, builds the product list and starts the store on a later
 * frame. Purchase then records the product awaiting the buyer, Approve moves it to the pending
 * list, and Confirm or ConfirmTransaction takes it off again. The pending list is saved at each
 * change, so a purchase left unconfirmed is handed to the listener again at the next start. What
 * the listener hears goes through the callback queue.
 */
#include "services/local/LocalStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/local/DataFiles.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* DAMAGED_STEM = "store.json.damaged";
constexpr const char* TRANSACTION_PREFIX = "local-";

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CURRENCY_SIGNS{{
    {"USD", "$"},
    {"EUR", "€"},
    {"GBP", "£"},
}};

}  // namespace

// A known currency puts its sign in front and any other its code behind: a decimal of 4.99 gives
// "$4.99" for USD and "4.99 CHF" for CHF.
std::string LocalizedPrice(Price price, std::string_view currency) {
    for (const auto& [code, sign] : CURRENCY_SIGNS) {
        if (code == currency) return std::string(sign) + price.ToDecimal();
    }
    return price.ToDecimal() + " " + std::string(currency);
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, engine::Weak<IStoreListener> listener) {
    // The flag is not cleared after a failure either, so a second call is ignored along with its
    // products and its listener.
    if (_initializing) {
        engine::Log::Warning("The test store starts only once");
        return;
    }
    _initializing = true;
    _listener = std::move(listener);
    LoadPending();
    BuildCatalogue(products);
    // A configured failure wins over an empty product list. On this path _started stays false, so
    // each later Purchase fails with STORE_UNAVAILABLE.
    if (initFailure || _products.empty()) {
        const StoreInitFailure reason = initFailure.value_or(StoreInitFailure::NO_PRODUCTS_AVAILABLE);
        Tell([reason](IStoreListener& heard) { heard.OnInitializeFailed(reason); });
        return;
    }
    _callbacks.Post(world(), [this] {
        // Set before the listener is told, so that it can already find products and buy from
        // within OnInitialized. The store counts as started even when the listener is gone.
        _started = true;
        IStoreListener* heard = _listener.get();
        if (!heard) return;
        heard->OnInitialized();
        // A copy: the listener may confirm them as they come.
        const std::vector<StorePurchase> again = _pending;
        for (const StorePurchase& purchase : again) heard->OnPurchase(purchase);
    });
}

void LocalStore::BuildCatalogue(const std::vector<ProductDefinition>& products) {
    for (const ProductDefinition& product : products) {
        Price price = product.listedPrice;
        // An empty catalogue sells every product at its listed price. Otherwise only products with
        // an entry are sold, at the entry's price: with an entry for A alone, A takes that price
        // and B is left out.
        if (!catalogue.empty()) {
            auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                      [&](const CatalogueEntry& sold) { return sold.id == product.id; });
            if (entry == catalogue.end()) continue;  // the store does not sell it
            price = entry->price;
        }
        _products.push_back({.id = product.id,
                             .type = product.type,
                             .price = price,
                             .currency = currency,
                             .priceText = LocalizedPrice(price, currency)});
    }
}

// The pointer goes into _products, which is filled during Initialize, before the store starts, and
// not changed afterwards, so it holds as long as the store does.
const StoreProduct* LocalStore::FindProduct(std::string_view productId) const {
    if (!_started) return nullptr;
    auto found = std::find_if(_products.begin(), _products.end(),
                              [&](const StoreProduct& product) { return product.id == productId; });
    return found == _products.end() ? nullptr : &*found;
}

void LocalStore::Purchase(std::string_view productId) {
    if (!_started) return Fail(productId, PurchaseFailure::STORE_UNAVAILABLE);
    if (!FindProduct(productId)) return Fail(productId, PurchaseFailure::PRODUCT_UNAVAILABLE);
    // A product bought but not yet confirmed cannot be bought again; a different product can.
    const bool open = std::any_of(_pending.begin(), _pending.end(), [&](const StorePurchase& purchase) {
        return purchase.productId == productId;
    });
    // One question to the buyer at a time, whatever the product. The refusal leaves the question
    // already open untouched.
    if (_awaiting || open) return Fail(productId, PurchaseFailure::PURCHASE_PENDING);
    _awaiting = std::string(productId);
    engine::Log::Info("The test store asks the buyer about {}", productId);
}

bool LocalStore::Approve() {
    if (!_awaiting) return false;
    // Taking the product out also closes the question, so a second Approve or a Decline after this
    // returns false. With _nextTransaction at 3 the id is "local-3", and 4 is what gets saved.
    StorePurchase purchase{.productId = *std::exchange(_awaiting, std::nullopt),
                           .transactionId = TRANSACTION_PREFIX + std::to_string(_nextTransaction++)};
    _pending.push_back(purchase);
    // Saved before the listener is told: if the program ends in between, the next start still
    // finds the purchase and delivers it.
    SavePending();
    Tell([purchase](IStoreListener& heard) { heard.OnPurchase(purchase); });
    return true;
}

bool LocalStore::Decline(PurchaseFailure reason) {
    if (!_awaiting) return false;
    // Nothing was added to the pending list, so there is nothing to save; the product can be asked
    // for again at once.
    Fail(*std::exchange(_awaiting, std::nullopt), reason);
    return true;
}

// Ends the pending purchase of this product, which lets it be bought again. Without the save, the
// next start would deliver it a second time. False when nothing is pending for the product, and
// then the file is left alone.
bool LocalStore::Confirm(std::string_view productId) {
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [&](const StorePurchase& purchase) { return purchase.productId == productId; });
    if (found == _pending.end()) return false;
    _pending.erase(found);
    SavePending();
    return true;
}

// As Confirm, but picks the purchase by its transaction id.
bool LocalStore::ConfirmTransaction(std::string_view transactionId) {
    auto found = std::find_if(_pending.begin(), _pending.end(), [&](const StorePurchase& purchase) {
        return purchase.transactionId == transactionId;
    });
    if (found == _pending.end()) return false;
    _pending.erase(found);
    SavePending();
    return true;
}

void LocalStore::Fail(std::string_view productId, PurchaseFailure reason) {
    // The id is copied into a string because the view may no longer be valid when the call runs on
    // a later frame.
    Tell(
        [id = std::string(productId), reason](IStoreListener& heard) { heard.OnPurchaseFailed(id, reason); });
}

void LocalStore::Tell(std::function<void(IStoreListener&)> call) {
    // The listener is captured weakly; if it is gone at delivery the message is dropped, but a
    // pending purchase stays in the list and the file.
    _callbacks.Post(world(), [listener = _listener, call = std::move(call)] {
        if (IStoreListener* alive = listener.get()) call(*alive);
    });
}

// ---- store.json -------------------------------------------------------------------------------

void LocalStore::LoadPending() {
    const std::filesystem::path file = DataFiles::InDataFolder(world(), PENDING_FILE);
    const std::optional<Json> document = DataFiles::ReadJson(file);
    if (!document) return;
    // A missing key reads as null and so fails its type check. The object test has to come first,
    // since value() throws on anything else, such as the discarded value of a file that is not
    // JSON.
    const bool readable = document->is_object() && document->value("pending", Json()).is_array() &&
                          document->value("nextTransaction", Json()).is_number_integer();
    if (!readable) {
        // Kept aside, not overwritten: it may be the only record of a paid purchase.
        const std::optional<std::filesystem::path> aside = engine::Files::CopyAside(file, DAMAGED_STEM);
        engine::Log::Error("The test store cannot read {}; it is kept as {}", file.string(),
                           aside ? aside->string() : std::string("nothing"));
        return;
    }
    // Numbering starts at 1 at the lowest: a stored 0 or -5 becomes 1, and a stored 7 stays 7.
    _nextTransaction = std::max(1LL, document->at("nextTransaction").get<long long>());
    for (const Json& entry : document->at("pending")) {
        // Checked here because the conversions to strings below would throw on any other type.
        if (!entry.is_object() || !entry.value("product", Json()).is_string() ||
            !entry.value("transaction", Json()).is_string()) {
            engine::Log::Warning("The test store skips a malformed pending purchase");
            continue;
        }
        _pending.push_back({.productId = entry.at("product"), .transactionId = entry.at("transaction")});
    }
}

// Writes the counter together with the list, so that transaction ids go on from where they were
// after a restart, even once all purchases are confirmed.
void LocalStore::SavePending() const {
    Json document = {{"nextTransaction", _nextTransaction}, {"pending", Json::array()}};
    for (const StorePurchase& purchase : _pending) {
        document["pending"].push_back(
            {{"product", purchase.productId}, {"transaction", purchase.transactionId}});
    }
    DataFiles::WriteJson(DataFiles::InDataFolder(world(), PENDING_FILE), document);
}
