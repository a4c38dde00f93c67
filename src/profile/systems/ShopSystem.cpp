/*
 * Grants store purchases to the profile, confirms them to the store and keeps the time-reward
 * badge up to date. Execute grants and counts each purchase entity, saves, and then consumes those
 * purchases whose grant has reached the save file. Purchases wait in _unconfirmed, across runs if
 * need be, until the file's write count has risen. Cleanup has to come after Execute, as it
 * destroys the purchase entities and lowers the refresh flags.
 */
#include "profile/systems/ShopSystem.h"

#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Math.h"
#include "library/LibraryData.h"
#include "profile/ProfileLibrary.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "profile/shop/ShopExtensions.h"
#include "services/IapManager.h"

namespace {

// Parameters of the packs.
constexpr std::size_t PACK_GOLD = 0;
constexpr std::size_t START_PACK_ITEM = 1;
constexpr std::size_t START_PACK_REVIVES = 2;
constexpr std::size_t START_PACK_COLOR = 3;

// A missing parameter reads as 0, so a pack without a list adds no gold or revives.
int Parameter(const LibShopItem& offer, std::size_t index) {
    if (!offer.parameters || index >= offer.parameters->size()) return 0;
    return engine::TruncateToInt((*offer.parameters)[index]);
}

}  // namespace

ShopSystem::ShopSystem(Contexts& contexts, SaveFile& saveFile, const engine::LocalClock& clock)
    : _contexts(contexts),
      _global(contexts.global()),
      _profile(contexts.profile()),
      _saveFile(saveFile),
      _clock(clock),
      _purchases(contexts.global().GetGroup(GlobalMatcher::IapPurchase())) {}

void ShopSystem::Execute() {
    bool granted = false;
    for (GlobalEntity& purchase : _purchases.Snapshot()) {
        const LibSku* sku = Grant(purchase.iapPurchase()->id);
        // A product that matches no sku or no offer is neither counted nor queued for
        // confirmation.
        if (sku == nullptr) continue;
        // The first purchase creates the entry at 0. ShopExtensions::IsAvailable reads this count
        // to tell when an offer is sold out.
        int& bought = _profile.shop()->iapBuyCount[sku->id];
        bought = engine::SaturatingAdd(bought, 1);
        // The write count is noted before the Save below, so a write that holds this grant comes
        // out higher.
        _unconfirmed.push_back({sku, _saveFile.writes()});
        granted = true;
    }
    if (granted) {
        // The shop screen rebuilds its paid sections and drops sold-out offers.
        if (_global.hasShopRefresh()) _global.ReplaceShopRefresh(true, true, false);
        SaveExtensions::Save(_profile, _saveFile);
    }
    // Runs even when nothing was granted, for purchases of earlier runs whose write has come
    // since.
    ConfirmSaved();
    RefreshBadges();
}

// Goes from the product id to the sku and from there to the first offer that sells it. Returns
// null, with nothing granted, if either is not found.
const LibSku* ShopSystem::Grant(const std::string& productId) {
    const LibraryData& ld = ProfileLibrary::Of(_contexts);
    const LibSku* sku = FindFirst(ld.skus, &LibSku::gameId, LibString(productId));
    if (sku == nullptr) return nullptr;
    const LibShopItem* offer = FindFirst(ld.shopItems, &LibShopItem::skuId, sku->id);
    if (offer == nullptr) return nullptr;
    switch (offer->type) {
        case ShopItemType::GOLD_PACK:
            ProfileExtensions::AddGold(_profile, _global, Parameter(*offer, PACK_GOLD));
            break;
        case ShopItemType::START_PACK: {
            ProfileExtensions::AddGold(_profile, _global, Parameter(*offer, PACK_GOLD));
            const int itemId = Parameter(*offer, START_PACK_ITEM);
            auto& bag = _profile.bag()->value;
            auto owned = std::ranges::find_if(
                bag, [&](const auto& item) { return item->lib && item->lib->id == itemId; });
            std::shared_ptr<ItemProfile> item;
            if (owned != bag.end()) {
                item = *owned;  // an owned item keeps its colour
            } else if (const LibItem* lib = ld.GetItem(itemId)) {
                // If the item is neither owned nor in the library, item stays null and the pack
                // still gives its gold and revives.
                item = bag.emplace_back(ProfileExtensions::NewItem(*lib));
                item->color = static_cast<ColorType>(Parameter(*offer, START_PACK_COLOR));
            }
            // An owned item is raised to its maximum level too.
            if (item) item->level = ItemExtensions::GetMaxLevel(*item, ld);
            int& revives = _profile.freeRevive()->value;
            revives = engine::SaturatingAdd(revives, Parameter(*offer, START_PACK_REVIVES));
            break;
        }
        // Nothing is granted here, as TakeTimeReward gives this reward; the sku is still returned,
        // so the purchase is counted and confirmed.
        case ShopItemType::TIME_REWARD:
            break;
    }
    return sku;
}

void ShopSystem::ConfirmSaved() {
    IapManager* store = IapManager::Instance();
    std::erase_if(_unconfirmed, [&](const Unconfirmed& purchase) {
        // With a count of 7 at the grant, the purchase stays queued at 7 and is consumed at 8.
        // Without a store it stays queued as well. Consuming earlier could lose a paid item if the
        // game stopped before the write.
        if (_saveFile.writes() <= purchase.writesAtGrant || store == nullptr) return false;
        store->Consume(*purchase.sku);
        return true;
    });
}

void ShopSystem::RefreshBadges() {
    const LibraryData& ld = ProfileLibrary::Of(_contexts);
    ShopComponent& shop = *_profile.shop();
    const engine::Ticks now = _clock.Now();
    bool changed = false;
    for (const LibShopItem& offer : LibEntries(ld.shopItems)) {
        if (!ShopExtensions::IsAvailable(shop, offer)) continue;
        ShopItemState* state = ShopExtensions::StateOf(shop, offer);
        if (state == nullptr) continue;
        const bool badge = ShopExtensions::IsBadge(*state, now);
        if (badge == state->prevBadge) continue;
        // Remembered so that the badge event is raised on a change only, in either direction:
        // after a take the value drops to false and is reported once.
        state->prevBadge = badge;
        changed = true;
    }
    if (changed) ProfileExtensions::RaiseBadge(_global, BadgeRefreshType::TIME_REWARD);
}

void ShopSystem::Cleanup() {
    // A purchase entity left alive would be granted again by the next Execute.
    for (GlobalEntity& purchase : _purchases.Snapshot()) purchase.Destroy();
    if (_global.hasShopRefresh()) {
        ShopRefreshComponent& refresh = *_global.shopRefresh();
        refresh.offers = refresh.gold = refresh.timeReward = false;
    }
}
