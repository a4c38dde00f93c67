#pragma once
/// What can lie in the player's bag: item kinds with their upgrade prices, the weapons, armors,
/// rings and boots that equipable items stand for, each with one colour entry per grade, and how
/// each colour is drawn. Nothing sets a default, so an absent member leaves 0, false or none.

#include "library/LibraryRecord.h"
#include "library/UpgradeRecords.h"

/// The kind of an item; the names are also part of the kind icons' sprite names.
LIBRARY_ENUM(ItemType, WEAPON = 0, ARMOR = 1, RING = 2, BOOTS = 3, SCROLL = 4)
/// The grade of an item, in order: fusing raises it one step, YELLOW is the highest.
LIBRARY_ENUM(ColorType, WHITE = 0, GREEN = 1, BLUE = 2, PURPLE = 3, YELLOW = 4)
LIBRARY_ENUM(WeaponMoveType, ROTATE = 0, DIRECTION = 1)

/// One price: gold and a count of the item's scroll item.
struct LibItemLevelCost {
    int gold = 0;
    int scroll = 0;
};
LIBRARY_MEMBERS(LibItemLevelCost, gold, scroll)

/// An item kind of the bag.
struct LibItem {
    int id = 0;
    LibString name;  // analytics label
    ItemType type = ItemType::WEAPON;
    int contentId = 0;  // id in weapons, armors, rings or boots, by type; ignored for SCROLL
    int icon = 0;
    int title = 0;
    int description = 0;
    int scrollId = 0;  // the SCROLL item that upgrades consume and salvage returns
    /// Entry 0 is the base price, entry L the price from level L to L + 1.
    LibList<LibItemLevelCost> levelCosts;

    /// WEAPON, ARMOR, RING and BOOTS: one bag entry per piece; anything else stacks.
    bool Equipable() const {
        return static_cast<std::uint32_t>(type) < static_cast<std::uint32_t>(ItemType::SCROLL);
    }
};
LIBRARY_MEMBERS(LibItem, id, name, type, contentId, icon, title, description, scrollId, levelCosts)

/// One colour of a content record: the level cap and what the item gives at its level.
struct LibColor {
    ColorType color = ColorType::WHITE;
    int maxLevel = 0;
    LibList<LibUpgradeLevelModule> modules;
};
LIBRARY_MEMBERS(LibColor, color, maxLevel, modules)

/// The weapon that a WEAPON item stands for.
struct LibWeapon {
    int id = 0;
    LibString name;    // unused
    LibString prefab;  // the thrown weapon's view template
    WeaponMoveType moveType = WeaponMoveType::ROTATE;
    float rotationSpeed = 0;  // spin of a ROTATE weapon per unit flown
    int bounce = 0;
    float speed = 0;
    float attackSpeed = 0;
    float critChance = 0;
    int maxLevel = 0;  // unused: the colour's cap counts
    LibList<LibColor> colors;
    LibString attackSound;
};
LIBRARY_MEMBERS(LibWeapon, id, name, prefab, moveType, rotationSpeed, bounce, speed, attackSpeed, critChance,
                maxLevel, colors, attackSound)

/// The content of an ARMOR, RING or BOOTS item; the three kinds share one shape.
struct LibGear {
    int id = 0;
    LibString name;    // unused
    int maxLevel = 0;  // unused: the colour's cap counts
    LibList<LibColor> colors;
};
struct LibArmor : LibGear {};
struct LibRing : LibGear {};
struct LibBoots : LibGear {};
LIBRARY_MEMBERS(LibArmor, id, name, maxLevel, colors)
LIBRARY_MEMBERS(LibRing, id, name, maxLevel, colors)
LIBRARY_MEMBERS(LibBoots, id, name, maxLevel, colors)

/// How a colour is drawn.
struct LibColorType {
    ColorType color = ColorType::WHITE;
    int frame = 0;  // sprite hash of the item frame
    int title = 0;  // unused
};
LIBRARY_MEMBERS(LibColorType, color, frame, title)
