#pragma once
/// The rules of one owned item: its level cap and prices by colour, upgrading, salvaging, and
/// going into and out of its equipment slot. The rules raise badge bits and report upgrades to
/// analytics; they never save, the screens that call them do.
///
/// An item's colour entry is the first colour of its content record (weapon, armor, ring or
/// boots) with the item's colour; that entry's maxLevel caps the level. `levelCosts[L]` is the
/// price from level L to L + 1 and `levelCosts[0]` the base price that salvage counts.
/// Slot tests compare the very ItemProfile object, not its library item.

#include <memory>
#include <optional>

#include "ecs/Contexts.h"

struct ItemProfile;
struct LibColor;
struct LibItemLevelCost;

/// Gold and scrolls returned by salvaging; the fuse sums several.
struct SalvageCur {
    int gold = 0;
    int scroll = 0;

    void Add(const SalvageCur& cur);
};

namespace ItemExtensions {

bool Equipable(const ItemProfile& item);
bool CanSalvage(const ItemProfile& item);
bool IsColorMax(const ItemProfile& item);

/// None for a scroll or a colour the content record lacks.
const LibColor* GetColor(const ItemProfile& item, const LibraryData& ld);
/// The colour entry's cap; 0 without one.
int GetMaxLevel(const ItemProfile& item, const LibraryData& ld);
/// The price of the next level; none at or above the cap.
const LibItemLevelCost* GetPrice(const ItemProfile& item, const LibraryData& ld);
/// The base price; none without a colour entry or with a cap of 0 or less.
const LibItemLevelCost* GetBasePrice(const ItemProfile& item, const LibraryData& ld);

bool CanUpgrade(const ItemProfile& item, Contexts& contexts);
/// Pays gold and scrolls, raises the level and Tutorial.itemMaxLevel, reports "Upgrade item".
bool Upgrade(ItemProfile& item, Contexts& contexts);

/// What the paid upgrades and the colour's base price give back:
/// ceil(paid x salvageCoef + colour^3 x base), for gold and scrolls alike.
SalvageCur GetSalvageCur(const ItemProfile& item, Contexts& contexts);
/// Pays the salvage into the profile, removes the item from the bag and empties its slots.
bool Salvage(const std::shared_ptr<ItemProfile>& item, Contexts& contexts);

bool IsEquiped(const ItemProfile& item, Contexts& contexts);
bool CanEquip(const ItemProfile& item, Contexts& contexts);
/// Armor, rings and boots leave their slot; a weapon only when another takes its place.
bool CanUnequip(const ItemProfile& item, Contexts& contexts);
bool Equip(const std::shared_ptr<ItemProfile>& item, Contexts& contexts);
bool Unequip(const ItemProfile& item, Contexts& contexts);
/// The item's slot is empty and it could fill it.
bool EquipBadge(const ItemProfile& item, Contexts& contexts);

/// The slot that items of this one's type go into; none for a scroll.
std::shared_ptr<ItemProfile>* SlotOf(const ItemProfile& item, ProfileContext& profile);

}  // namespace ItemExtensions
