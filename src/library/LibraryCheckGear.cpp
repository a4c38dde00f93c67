// The library check of the hero and his gear: the level table, the default items, items with their
// content, scrolls and prices, and the colour and talent modules over their levels.

#include "library/LibraryChecker.h"

#include <algorithm>

namespace library_check {

namespace {

constexpr float MISSING_COEFFICIENT = 1;  // what the A/B lookup gives for a type a group lacks

}  // namespace

void Checker::Player(const LibPlayer& player) {
    const int cap = LevelCap(player);
    const std::size_t has = player.levelExps ? player.levelExps->size() : 0;
    if (cap > 1 && has < static_cast<std::size_t>(cap)) {
        Report("levelExps", fmt::format("needs an entry for every level below the cap {}, has {}", cap, has));
    }
    DefaultItem(player.defWeapon, "defWeapon", ItemType::WEAPON);
    DefaultItem(player.defArmor, "defArmor", ItemType::ARMOR);
    DefaultItem(player.defRing, "defRing", ItemType::RING);
    DefaultItem(player.defBoots, "defBoots", ItemType::BOOTS);
}

/// The highest level cap any A/B group puts in force.
int Checker::LevelCap(const LibPlayer& player) const {
    if (!_library.ab) return player.maxLevel;
    int cap = 0;
    for (const LibAbGroup& group : LibEntries(_library.ab->groups)) {
        float coefficient = MISSING_COEFFICIENT;
        for (const LibAbCoef& coef : LibEntries(group.coefs)) {
            if (coef.type == ABCoefType::PLAYER_MAX_LEVEL) {
                coefficient = coef.def;
                break;
            }
        }
        cap = std::max(cap, std::min(player.maxLevel, engine::TruncateToInt(coefficient)));
    }
    return cap;
}

void Checker::DefaultItem(int id, std::string_view member, ItemType slot) {
    constexpr int NO_ITEM = -1;
    if (id == NO_ITEM) return;
    const LibItem* item = _library.GetItem(id);
    NeedRecord(item, member, "item", id);
    if (item && item->type != slot) {
        Report(member, fmt::format("names item {}, a {}, not a {}", id, NameOf(item->type), NameOf(slot)));
    }
}

void Checker::Item(const LibItem& item) {
    if (!item.Equipable()) return;
    const void* content = nullptr;
    switch (item.type) {
        case ItemType::WEAPON:
            content = _library.GetWeapon(item.contentId);
            break;
        case ItemType::ARMOR:
            content = _library.GetArmor(item.contentId);
            break;
        case ItemType::RING:
            content = _library.GetRing(item.contentId);
            break;
        default:
            content = _library.GetBoots(item.contentId);
            break;
    }
    NeedRecord(content, "contentId", fmt::format("{} content", NameOf(item.type)), item.contentId);
    const LibItem* scroll = _library.GetItem(item.scrollId);
    NeedRecord(scroll, "scrollId", "item", item.scrollId);
    if (scroll && scroll->type != ItemType::SCROLL) {
        Report("scrollId",
               fmt::format("names item {}, a {}, not a SCROLL", item.scrollId, NameOf(scroll->type)));
    }
    Entries(item.levelCosts, "levelCosts", [](const LibItemLevelCost&) {});
    const std::size_t need = static_cast<std::size_t>(std::max(1, HighestColorLevel(item)));
    if (item.levelCosts && item.levelCosts->size() < need) {
        Report("levelCosts",
               fmt::format("needs {} prices (the base price and one per level below the cap), has {}", need,
                           item.levelCosts->size()));
    }
}

/// The highest colour cap of an item's content record; 0 when it names none.
int Checker::HighestColorLevel(const LibItem& item) const {
    const LibList<LibColor>* colors = nullptr;
    switch (item.type) {
        case ItemType::WEAPON:
            if (const LibWeapon* weapon = _library.GetWeapon(item.contentId)) colors = &weapon->colors;
            break;
        case ItemType::ARMOR:
            if (const LibArmor* armor = _library.GetArmor(item.contentId)) colors = &armor->colors;
            break;
        case ItemType::RING:
            if (const LibRing* ring = _library.GetRing(item.contentId)) colors = &ring->colors;
            break;
        default:
            if (const LibBoots* boots = _library.GetBoots(item.contentId)) colors = &boots->colors;
            break;
    }
    int highest = 0;
    if (colors) {
        for (const LibColor& color : LibEntries(*colors)) highest = std::max(highest, color.maxLevel);
    }
    return highest;
}

/// Talent and colour modules act at every level from 1 to maxLevel.
void Checker::LevelModules(const LibList<LibUpgradeLevelModule>& modules, int maxLevel) {
    Entries(modules, "modules", [&](const LibUpgradeLevelModule& module) {
        if (module.type != UpgradeType::LOGIC) return;
        const auto tick = TickValue(module.logicType);
        if (!tick) return;
        const float start[] = {module.startValue1, module.startValue2, module.startValue3};
        const float growth[] = {module.levelValue1, module.levelValue2, module.levelValue3};
        // The interval changes by the same step each level, so it is smallest at level 1 or
        // at the top level; the levels between need no look.
        for (const int level : {1, std::max(1, maxLevel)}) {
            const float interval = start[*tick - 1] + growth[*tick - 1] * static_cast<float>(level - 1);
            if (interval <= 0) {
                return NeedTick(interval, fmt::format("startValue{}", *tick), NameOf(module.logicType),
                                fmt::format(" at level {}", level));
            }
        }
    });
}

void Checker::Colors(const LibList<LibColor>& colors) {
    Entries(colors, "colors", [&](const LibColor& color) { LevelModules(color.modules, color.maxLevel); });
}

}  // namespace library_check
