#pragma once
/// Paying and receiving gold and items: the bag-wide operations that screens, the run's end, the
/// tutorial and the shop share. None of them saves; the caller saves afterwards.
///
/// A bag entry belongs to a library item when its `lib` is that very record. Equipable items
/// are one entry per piece; each scroll has one stack entry whose `count` is the number held.
/// Gold sums saturate at the int range instead of wrapping.

#include <functional>
#include <memory>

#include "ecs/state/GlobalComponents.h"
#include "ecs/state/GlobalContext.h"
#include "ecs/state/ProfileContext.h"

struct ItemProfile;
struct LibItem;

namespace ProfileExtensions {

using ItemAction = std::function<void(ItemProfile&)>;

bool EnoughGold(ProfileContext& context, int val);
/// Pays val when the purse holds it (replacing Gold and raising the GOLD badge); false and no
/// change otherwise.
bool MinusGold(ProfileContext& context, GlobalContext& global, int val);
/// Replaces Gold with the sum and raises the GOLD badge, also for 0.
void AddGold(ProfileContext& context, GlobalContext& global, int val);

/// True for 0; for an equipable item, that many pieces; for a scroll, a stack of that many.
bool EnoughItem(ProfileContext& context, const LibItem& lItem, int val);
/// Takes from the scroll's stack, or removes that many pieces (first ones first).
bool MinusItem(ProfileContext& context, const LibItem& lItem, int val);
/// Adds to the scroll's stack (made when missing; the action runs once with it), or appends val
/// new pieces with count 1 (the action runs with each right after it is appended). Nothing for 0.
void AddItem(ProfileContext& context, const LibItem& lItem, int val, const ItemAction& action = {});
/// Pieces of an equipable item, or the stack's count of a scroll.
int ItemCount(ProfileContext& context, const LibItem& lItem);

/// A new item of the bag: level 1, WHITE, count 0.
std::shared_ptr<ItemProfile> NewItem(const LibItem& lItem);
/// The scroll's stack, or none.
ItemProfile* FindStack(ProfileContext& context, const LibItem& lItem);

/// Three or more bag entries of this item's library item and colour, for an equipable item
/// below YELLOW (the item itself counts when it is in the bag).
bool CanFuseItem(ProfileContext& context, const ItemProfile& item);
/// Some item of the bag can fuse.
bool CanFuse(ProfileContext& context);

/// ORs a badge group into the Global BadgeRefresh, by a replace so that its listeners hear it.
void RaiseBadge(GlobalContext& global, BadgeRefreshType type);

}  // namespace ProfileExtensions
