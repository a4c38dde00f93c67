#pragma once
/// The store products the game sells, the offers of the in-game shop and the A/B test groups with
/// their coefficients.

#include "library/LibraryRecord.h"

/// A store product's type as registered with the store.
LIBRARY_ENUM(ProductType, Consumable = 0, NonConsumable = 1, Subscription = 2)
LIBRARY_ENUM(ShopItemType, GOLD_PACK = 0, START_PACK = 1, TIME_REWARD = 2)
LIBRARY_ENUM(ControlsType, NON_STOP = 0, NORMAL_MOVE_ATTACK = 1)
/// What an A/B coefficient sets; a group's lookup of a type it lacks gives 1.
LIBRARY_ENUM(ABCoefType, ROOM_ATTACK = 0, ROOM_HEALTH = 1, ROOM_EXP = 2, FLOOR_ATTACK_COEF = 3,
             FLOOR_HEALTH_COEF = 4, PLAYER_MOVE_SPEED = 5, UPGRADE_WEIGHT = 6, UPGRADE_FRAME = 7,
             TUTORIAL_DUNGEON = 8, TUTORIAL_REWARD = 9, DUNGEONS = 10, TUTORIAL = 11, ROOM_GOLD = 12,
             JOYSTICK_RADIUS = 13, JOYSTICK_DEADZONE = 14, PLAYER_MAX_LEVEL = 15, MOVE_START_BOOST_SPEED = 16,
             MOVE_START_BOOST_TIME = 17)

/// One store product.
struct LibSku {
    int id = 0;
    ProductType type = ProductType::Consumable;
    LibString gameId;     // the id in the game and toward the store; purchases match it
    LibString iosId;      // the id in the Apple store
    LibString androidId;  // the id in the Android store
    float price = 0;      // unused: cells show the store's localized price
};
LIBRARY_MEMBERS(LibSku, id, type, gameId, iosId, androidId, price)

/// One offer of the shop. Parameters by type: GOLD_PACK [gold]; START_PACK [gold, item id,
/// free revives, colour]; TIME_REWARD [energy, gold, four waits in seconds].
struct LibShopItem {
    int id = 0;
    LibString name;  // unused
    bool active = true;
    int count = 0;  // shown while the product's purchase count is below it
    int title = 0;
    int icon = 0;
    ShopItemType type = ShopItemType::GOLD_PACK;
    LibArray<float> parameters;
    int skuId = -1;  // the product that buys it; -1 for none
};
LIBRARY_MEMBERS(LibShopItem, id, name, active, count, title, icon, type, parameters, skuId)

/// The parameter positions each kind of offer reads.
constexpr int ParameterCount(ShopItemType type) {
    switch (type) {
        case ShopItemType::GOLD_PACK:
            return 1;
        case ShopItemType::START_PACK:
            return 4;
        case ShopItemType::TIME_REWARD:
            return 6;
    }
    return 0;
}

/// One coefficient of an A/B group: values[index] inside the array, def outside it.
struct LibAbCoef {
    ABCoefType type = ABCoefType::ROOM_ATTACK;
    float def = 0;
    int count = 0;  // DUNGEONS only: the number of world pages
    LibArray<float> values;
};
LIBRARY_MEMBERS(LibAbCoef, type, def, count, values)

/// One A/B group. Group 1 is the fallback: never drawn, taken when no other group is active.
struct LibAbGroup {
    int id = 0;
    LibString name;
    ControlsType controls = ControlsType::NON_STOP;
    bool active = false;
    LibList<LibAbCoef> coefs;
};
LIBRARY_MEMBERS(LibAbGroup, id, name, controls, active, coefs)

/// The A/B test configuration.
struct LibAb {
    LibList<LibAbGroup> groups;
};
LIBRARY_MEMBERS(LibAb, groups)
