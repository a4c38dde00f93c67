#pragma once
/// The pickups an enemy leaves (orbs, hearts, items) and the loot tables of a dungeon.

#include "library/LibraryRecord.h"

LIBRARY_ENUM(DropType, GOLD = 0, HEAL = 1, ITEM = 2)
LIBRARY_ENUM(DropActivateType, IN_BATTLE = 0, AFTER_BATTLE = 1)

/// The ids under which the battle asks for its three pickups.
constexpr int ORB_DROP_ID = 1;
constexpr int HEART_DROP_ID = 2;
constexpr int ITEM_DROP_ID = 3;

/// One kind of pickup.
struct LibDrop {
    int id = 0;
    LibString name;    // unused
    LibString prefab;  // the pickup's view template
    DropType type = DropType::GOLD;
    DropActivateType activateType = DropActivateType::IN_BATTLE;
    float globalChance = 0;  // the heart only: chance of one extra heart per death
    int value = 0;           // unused
};
LIBRARY_MEMBERS(LibDrop, id, name, prefab, type, activateType, globalChance, value)

/// The rolls of one loot table on one floor.
struct LibLootFloor {
    int count = 1;
    float chance = 0;  // before the hero's item drop chance stat
};
LIBRARY_MEMBERS(LibLootFloor, count, chance)

/// One item of a loot table.
struct LibLootItemWeight {
    int itemId = 0;
    int weight = 1;
};
LIBRARY_MEMBERS(LibLootItemWeight, itemId, weight)

/// One loot table of a dungeon; floors[i] applies to floor i.
struct LibLootGroup {
    LibString name;  // unused
    LibList<LibLootItemWeight> itemWeights{std::in_place};
    LibList<LibLootFloor> floors{std::in_place};
};
LIBRARY_MEMBERS(LibLootGroup, name, itemWeights, floors)

/// An item and a count, given by a tutorial step.
struct LibLoot {
    int itemId = 0;
    int count = 0;
};
LIBRARY_MEMBERS(LibLoot, itemId, count)
