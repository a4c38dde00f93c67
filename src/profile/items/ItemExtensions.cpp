/*
 * Applies the rules of a single item by combining its library record, its colour entry and the
 * profile's gold, bag and equipment. Prices rest on a chain: the content record gives the colours,
 * the matching colour gives the cap, and the cap decides whether a level cost is offered. Actions
 * that can be refused test their Can method first and change nothing when it says no. Payments and
 * badge bits go through ProfileExtensions, and equipping works on the slot that SlotOf points to.
 */
#include "profile/items/ItemExtensions.h"

#include <algorithm>
#include <cmath>

#include "ecs/state/ProfileComponents.h"
#include "engine/core/Math.h"
#include "library/LibraryData.h"
#include "profile/ProfileAnalytics.h"
#include "profile/ProfileLibrary.h"
#include "profile/items/ProfileExtensions.h"

namespace {

constexpr float SALVAGE_COLOR_POWER = 3.0f;  // the base price counts colour^3 times

// The item's type chooses the table in which contentId is looked up, so the same id can mean a
// weapon for one item and a ring for another. A scroll has no colours, and a missing content
// record gives none as well.
const LibList<LibColor>* ColorsOf(const LibItem& lib, const LibraryData& ld) {
    switch (lib.type) {
        case ItemType::WEAPON:
            if (const LibWeapon* weapon = ld.GetWeapon(lib.contentId)) return &weapon->colors;
            return nullptr;
        case ItemType::ARMOR:
            if (const LibArmor* armor = ld.GetArmor(lib.contentId)) return &armor->colors;
            return nullptr;
        case ItemType::RING:
            if (const LibRing* ring = ld.GetRing(lib.contentId)) return &ring->colors;
            return nullptr;
        case ItemType::BOOTS:
            if (const LibBoots* boots = ld.GetBoots(lib.contentId)) return &boots->colors;
            return nullptr;
        case ItemType::SCROLL:
            return nullptr;
    }
    return nullptr;
}

/// levelCosts[index], or none past the list.
const LibItemLevelCost* CostAt(const LibItem& lib, int index) {
    if (!lib.levelCosts || index < 0 || index >= static_cast<int>(lib.levelCosts->size())) return nullptr;
    const auto& cost = (*lib.levelCosts)[static_cast<std::size_t>(index)];
    // An entry inside the list can itself be empty, which counts as no price.
    return cost ? &*cost : nullptr;
}

const LibItem* ScrollOf(const ItemProfile& item, const LibraryData& ld) {
    return ld.GetItem(item.lib->scrollId);
}

int Ceil(float value) {
    // Fractions go up to the next whole unit: 12.1 becomes 13, and 12.0 stays 12.
    return engine::TruncateToInt(std::ceil(value));
}

}  // namespace

void SalvageCur::Add(const SalvageCur& cur) {
    gold = engine::SaturatingAdd(gold, cur.gold);
    scroll = engine::SaturatingAdd(scroll, cur.scroll);
}

namespace ItemExtensions {

bool Equipable(const ItemProfile& item) {
    return item.lib != nullptr && item.lib->Equipable();
}

bool CanSalvage(const ItemProfile& item) {
    return Equipable(item);
}

bool IsColorMax(const ItemProfile& item) {
    return item.color == ColorType::YELLOW;
}

const LibColor* GetColor(const ItemProfile& item, const LibraryData& ld) {
    if (item.lib == nullptr) return nullptr;
    const LibList<LibColor>* colors = ColorsOf(*item.lib, ld);
    return colors ? FindFirst(*colors, &LibColor::color, item.color) : nullptr;
}

int GetMaxLevel(const ItemProfile& item, const LibraryData& ld) {
    const LibColor* color = GetColor(item, ld);
    return color ? color->maxLevel : 0;
}

const LibItemLevelCost* GetPrice(const ItemProfile& item, const LibraryData& ld) {
    // With a cap of 10, level 9 is offered levelCosts[9] and level 10 gets none. An item without a
    // colour entry has a cap of 0, so levels from 0 up have no price.
    if (item.level >= GetMaxLevel(item, ld)) return nullptr;
    return CostAt(*item.lib, item.level);
}

const LibItemLevelCost* GetBasePrice(const ItemProfile& item, const LibraryData& ld) {
    const LibColor* color = GetColor(item, ld);
    if (color == nullptr || color->maxLevel <= 0) return nullptr;
    // The colour test comes first because it also proves that item.lib is not null.
    return CostAt(*item.lib, 0);
}

bool CanUpgrade(const ItemProfile& item, Contexts& contexts) {
    const LibraryData& ld = ProfileLibrary::Of(contexts);
    const LibItemLevelCost* price = GetPrice(item, ld);
    // An item at level 0 or above that has no library record leaves here, before ScrollOf reads
    // item.lib.
    if (price == nullptr) return false;
    if (!ProfileExtensions::EnoughGold(contexts.profile(), price->gold)) return false;
    const LibItem* scroll = ScrollOf(item, ld);
    // Without a scroll record the upgrade is possible if it costs gold alone.
    if (scroll == nullptr) return price->scroll == 0;
    return ProfileExtensions::EnoughItem(contexts.profile(), *scroll, price->scroll);
}

bool Upgrade(ItemProfile& item, Contexts& contexts) {
    if (!CanUpgrade(item, contexts)) return false;
    const LibraryData& ld = ProfileLibrary::Of(contexts);
    // The price has to be taken before the level rises, since GetPrice looks it up by the current
    // level. CanUpgrade has just shown that it exists and can be paid, so the results of the two
    // payments need no test.
    const LibItemLevelCost price = *GetPrice(item, ld);
    ProfileExtensions::MinusGold(contexts.profile(), contexts.global(), price.gold);
    if (const LibItem* scroll = ScrollOf(item, ld))
        ProfileExtensions::MinusItem(contexts.profile(), *scroll, price.scroll);
    item.level += 1;
    ProfileAnalytics::ItemUpgraded(item.lib->name.value_or(""), item.level);
    TutorialComponent& tutorial = *contexts.profile().tutorial();
    // The record level only goes up, so upgrading a weaker item later leaves it unchanged.
    tutorial.itemMaxLevel = std::max(tutorial.itemMaxLevel, item.level);
    return true;
}

SalvageCur GetSalvageCur(const ItemProfile& item, Contexts& contexts) {
    const LibraryData& ld = ProfileLibrary::Of(contexts);
    const LibItemLevelCost* base = GetBasePrice(item, ld);
    float paidGold = 0;
    float paidScroll = 0;
    // Upgrading from level L pays levelCosts[L], and new items start at level 1, so an item at
    // level 3 has paid entries 1 and 2. Entry 0 is left to the base price below, and an item at
    // level 1 has paid nothing.
    for (int level = 1; level < item.level; ++level) {
        if (const LibItemLevelCost* cost = CostAt(*item.lib, level)) {
            paidGold += static_cast<float>(cost->gold);
            paidScroll += static_cast<float>(cost->scroll);
        }
    }
    const float k = ProfileLibrary::Globals(ld).salvageCoef;
    const float c = std::pow(static_cast<float>(item.color), SALVAGE_COLOR_POWER);
    const float baseGold = base ? static_cast<float>(base->gold) : 0.0f;
    const float baseScroll = base ? static_cast<float>(base->scroll) : 0.0f;
    // With 300 gold paid, a coefficient of 0.5, a colour value of 2 and a base of 10, the result
    // is 300 x 0.5 + 8 x 10 = 230 gold. Rounding happens once, on the sum.
    return {.gold = Ceil(paidGold * k + c * baseGold), .scroll = Ceil(paidScroll * k + c * baseScroll)};
}

bool Salvage(const std::shared_ptr<ItemProfile>& item, Contexts& contexts) {
    if (!CanSalvage(*item)) return false;
    const LibraryData& ld = ProfileLibrary::Of(contexts);
    ProfileContext& profile = contexts.profile();
    // The amount depends on the item's level and colour and is worked out before anything changes.
    // If the library has no scroll for the item, the gold is still paid.
    const SalvageCur amount = GetSalvageCur(*item, contexts);
    ProfileExtensions::AddGold(profile, contexts.global(), amount.gold);
    if (const LibItem* scroll = ScrollOf(*item, ld))
        ProfileExtensions::AddItem(profile, *scroll, amount.scroll);
    auto& bag = profile.bag()->value;
    if (auto found = std::ranges::find(bag, item); found != bag.end()) bag.erase(found);
    EquipComponent& equip = *profile.equip();
    // A worn item is held by its slot as well as by the bag, so both references have to go.
    for (std::shared_ptr<ItemProfile>* slot : {&equip.armor, &equip.boots, &equip.ring, &equip.weapon}) {
        if (*slot == item) slot->reset();
    }
    return true;
}

// The result points into the Equip component, so writing through it changes what is worn. Callers
// must test for null, which stands for an item without a record or a type that has no slot.
std::shared_ptr<ItemProfile>* SlotOf(const ItemProfile& item, ProfileContext& profile) {
    if (item.lib == nullptr) return nullptr;
    EquipComponent& equip = *profile.equip();
    switch (item.lib->type) {
        case ItemType::WEAPON:
            return &equip.weapon;
        case ItemType::ARMOR:
            return &equip.armor;
        case ItemType::RING:
            return &equip.ring;
        case ItemType::BOOTS:
            return &equip.boots;
        case ItemType::SCROLL:
            return nullptr;
    }
    return nullptr;
}

bool IsEquiped(const ItemProfile& item, Contexts& contexts) {
    const std::shared_ptr<ItemProfile>* slot = SlotOf(item, contexts.profile());
    // Two pieces of the same library item are told apart here: wearing one leaves the other
    // unequipped.
    return slot != nullptr && slot->get() == &item;
}

bool CanEquip(const ItemProfile& item, Contexts& contexts) {
    const std::shared_ptr<ItemProfile>* slot = SlotOf(item, contexts.profile());
    // A slot filled by another item does not prevent equipping.
    return slot != nullptr && slot->get() != &item;
}

bool CanUnequip(const ItemProfile& item, Contexts& contexts) {
    if (!Equipable(item) || item.lib->type == ItemType::WEAPON) return false;
    return IsEquiped(item, contexts);
}

bool Equip(const std::shared_ptr<ItemProfile>& item, Contexts& contexts) {
    if (!CanEquip(*item, contexts)) return false;
    *SlotOf(*item, contexts.profile()) = item;
    // The item that was worn before is dropped from the slot alone; the bag is not touched.
    ProfileExtensions::RaiseBadge(contexts.global(), BadgeRefreshType::EQUIP);
    return true;
}

bool Unequip(const ItemProfile& item, Contexts& contexts) {
    if (!CanUnequip(item, contexts)) return false;
    SlotOf(item, contexts.profile())->reset();
    ProfileExtensions::RaiseBadge(contexts.global(), BadgeRefreshType::EQUIP);
    return true;
}

bool EquipBadge(const ItemProfile& item, Contexts& contexts) {
    const std::shared_ptr<ItemProfile>* slot = SlotOf(item, contexts.profile());
    // This asks about the slot and not about this item, so all items of a type qualify until one
    // is worn.
    return slot != nullptr && *slot == nullptr;
}

}  // namespace ItemExtensions
