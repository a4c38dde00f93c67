/*
 * Moves gold and items in and out of the profile and answers what the bag holds. Scrolls and
 * equipable items take different paths: a scroll's amount is the count of its single stack, while
 * equipable items are counted, added and erased as separate entries. The Minus methods ask the
 * matching Enough method first, so a refused payment leaves the profile as it was. Gold changes
 * replace the component and raise a badge bit, whereas item changes edit the bag in place and
 * raise none.
 */
#include "profile/items/ProfileExtensions.h"

#include <algorithm>

#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Math.h"
#include "library/ItemRecords.h"

namespace {

constexpr int FUSE_COUNT = 3;  // equal items that fuse into one of the next colour

std::vector<std::shared_ptr<ItemProfile>>& Bag(ProfileContext& context) {
    return context.bag()->value;
}

bool IsOf(const std::shared_ptr<ItemProfile>& entry, const LibItem& lItem) {
    // Records are compared by address, so an entry must point into the same library as lItem.
    return entry->lib == &lItem;
}

}  // namespace

namespace ProfileExtensions {

bool EnoughGold(ProfileContext& context, int val) {
    return context.gold()->value >= val;
}

bool MinusGold(ProfileContext& context, GlobalContext& global, int val) {
    if (!EnoughGold(context, val)) return false;
    context.ReplaceGold(context.gold()->value - val);
    RaiseBadge(global, BadgeRefreshType::GOLD);
    return true;
}

void AddGold(ProfileContext& context, GlobalContext& global, int val) {
    context.ReplaceGold(engine::SaturatingAdd(context.gold()->value, val));
    RaiseBadge(global, BadgeRefreshType::GOLD);
}

bool EnoughItem(ProfileContext& context, const LibItem& lItem, int val) {
    // Zero is settled before any lookup, so a free price passes even when the scroll has no stack.
    if (val == 0) return true;
    if (lItem.Equipable()) return ItemCount(context, lItem) >= val;
    const ItemProfile* stack = FindStack(context, lItem);
    return stack != nullptr && stack->count >= val;
}

bool MinusItem(ProfileContext& context, const LibItem& lItem, int val) {
    if (val == 0) return true;
    if (!EnoughItem(context, lItem, val)) return false;
    if (!lItem.Equipable()) {
        FindStack(context, lItem)->count -= val;
        return true;
    }
    auto& bag = Bag(context);
    // EnoughItem has counted at least val matching pieces, so each search finds one to erase. The
    // pieces are chosen by library item alone, whatever their level, colour or place in a slot.
    for (int i = 0; i < val; ++i)
        bag.erase(std::ranges::find_if(bag, [&](const auto& entry) { return IsOf(entry, lItem); }));
    return true;
}

void AddItem(ProfileContext& context, const LibItem& lItem, int val, const ItemAction& action) {
    if (val == 0) return;
    auto& bag = Bag(context);
    if (lItem.type == ItemType::SCROLL) {
        ItemProfile* stack = FindStack(context, lItem);
        // The raw pointer outlives the bag's growth because the item is a heap object that the bag
        // merely shares.
        if (stack == nullptr) stack = bag.emplace_back(NewItem(lItem)).get();
        stack->count = engine::SaturatingAdd(stack->count, val);
        if (action) action(*stack);
        return;
    }
    for (int i = 0; i < val; ++i) {
        std::shared_ptr<ItemProfile>& piece = bag.emplace_back(NewItem(lItem));
        // NewItem gives a count of 0, while a single piece stands for one.
        piece->count = 1;
        if (action) action(*piece);
    }
}

int ItemCount(ProfileContext& context, const LibItem& lItem) {
    if (!lItem.Equipable()) {
        const ItemProfile* stack = FindStack(context, lItem);
        return stack ? stack->count : 0;
    }
    return static_cast<int>(
        std::ranges::count_if(Bag(context), [&](const auto& entry) { return IsOf(entry, lItem); }));
}

std::shared_ptr<ItemProfile> NewItem(const LibItem& lItem) {
    return std::make_shared<ItemProfile>(
        ItemProfile{.lib = &lItem, .level = 1, .color = ColorType::WHITE, .count = 0});
}

ItemProfile* FindStack(ProfileContext& context, const LibItem& lItem) {
    auto& bag = Bag(context);
    // Stops at the first match, which is the whole stack for a scroll but just one of the pieces
    // for an equipable item.
    auto found = std::ranges::find_if(bag, [&](const auto& entry) { return IsOf(entry, lItem); });
    return found == bag.end() ? nullptr : found->get();
}

bool CanFuseItem(ProfileContext& context, const ItemProfile& item) {
    if (item.color == ColorType::YELLOW || item.lib == nullptr || !item.lib->Equipable()) return false;
    const auto equal = std::ranges::count_if(Bag(context), [&](const auto& entry) {
        // Level plays no part: three WHITE pieces of one item at levels 1, 4 and 7 can fuse.
        return entry->lib == item.lib && entry->color == item.color;
    });
    return equal >= FUSE_COUNT;
}

bool CanFuse(ProfileContext& context) {
    return std::ranges::any_of(Bag(context), [&](const auto& entry) { return CanFuseItem(context, *entry); });
}

void RaiseBadge(GlobalContext& global, BadgeRefreshType type) {
    // Bits raised earlier are kept: with 1 already set, raising 4 stores 5.
    const int before = global.hasBadgeRefresh() ? static_cast<int>(global.badgeRefresh()->value) : 0;
    global.ReplaceBadgeRefresh(static_cast<BadgeRefreshType>(before | static_cast<int>(type)));
}

}  // namespace ProfileExtensions
