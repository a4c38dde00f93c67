#pragma once
/// In-run upgrades, talents and fixed upgrade choices, and the stats and logics of a run that
/// their modules change. A module is a STAT change (one stat by value1) or a LOGIC change (one
/// ability with up to three parameters).

#include "library/LibraryRecord.h"

LIBRARY_ENUM(UpgradeType, STAT = 0, LOGIC = 1)
LIBRARY_ENUM(UpgradeApplyType, ADD = 0, MUL = 1, SET = 2)
/// Bit set of the offers that may show an upgrade.
LIBRARY_ENUM(UpgradeSourceType, NONE = 0, DUNGEON = 1, ANGEL_FIRST = 2, ANGEL_SECOND = 4)
LIBRARY_ENUM(StatViewType, NUMBER = 0, PERCENT = 1, SECONDS = 2)

/// The run stats that a STAT change touches; 2, 8, 9, 10 and 14 are no members.
LIBRARY_ENUM(StatType, MAX_HEALTH = 0, AXE_SPEED = 1, ATTACK = 3, MELEE_DEF = 4, RANGE_DEF = 5, TRAP_DEF = 6,
             BOUNCE = 7, ATTACK_SPEED = 11, CRIT_CHANCE = 12, LEVEL_UP_HEAL = 13, HEART_HEAL = 15, HEAL = 16,
             EVADE_CHANCE = 17, BERSERK_ATTACK = 18, HEALTH_EVADE = 19, HEADSHOT_CHANCE = 20,
             ENEMY_BULLET_SPEED = 21, START_UPGRADE = 22, DEFENSE = 23, INVUL_TIME = 24,
             BERSERK_ATTACK_SPEED = 25, GOLD_DROP_COEF = 26, ITEM_DROP_CHANCE_COEF = 27, PLAYER_SPEED = 28,
             PLAYER_SIZE = 29, PLAYER_COLLISION_RADIUS = 30, MELEE_DMG_REFLECT = 31, CRIT_DAMAGE_COEF = 32,
             ENEMY_MELEE_DMG_COEF = 33, ENEMY_RANGE_DMG_COEF = 34, ENEMY_GROUND_DMG_COEF = 35,
             ENEMY_FLYING_DMG_COEF = 36)

/// Bit set of the abilities of a run (also the run's UpgradeLogic component); bits 1, 3 and 4 are
/// no members.
LIBRARY_ENUM(UpgradeLogicType, NONE = 0, KILL_HEAL = 1, FROST = 4, ADD_WEAPON_45 = 32, ADD_WEAPON_90 = 64,
             ADD_WEAPON_180 = 128, POISON = 256, WEAPON_SPECTRAL = 512, DOUBLE_SHOT = 1024, FIRE = 2048,
             SHIELD = 4096, CHAIN = 8192, TIME_STOP = 16384, BOOST = 32768, MULTI_SHOT = 65536,
             PLAYER_DMG_ENEMY_FREEZE = 131072, ATTACK_AURA = 262144, ENEMY_HP_DOWN_HEADSHOT_UP = 524288,
             ENEMY_HP_LOW_CRIT_CHANCE_UP = 1048576, SIMILAR_ENEMY_SHOT_ATTACK_UP = 2097152,
             PLAYER_HP_DOWN_EVADE_CHANCE_UP = 4194304, PLAYER_HP_DOWN_RANGE_DEF_UP = 8388608,
             PLAYER_HP_DOWN_MELEE_DEF_UP = 16777216, REVIVE_CHANCE = 33554432, FIRST_DMG_ATTACK_UP = 67108864)

/// One change made by an in-run upgrade. The view fields are not read for upgrade modules.
struct LibUpgradeModule {
    UpgradeType type = UpgradeType::STAT;
    StatType statType = StatType::ATTACK;
    UpgradeApplyType applyType = UpgradeApplyType::ADD;
    UpgradeLogicType logicType = UpgradeLogicType::NONE;
    bool view = false;
    StatViewType statView = StatViewType::NUMBER;
    StatViewType logicView1 = StatViewType::NUMBER;
    StatViewType logicView2 = StatViewType::NUMBER;
    StatViewType logicView3 = StatViewType::NUMBER;
    float value1 = 0;  // STAT: the amount; LOGIC: the first parameter
    float value2 = 0;
    float value3 = 0;
};
LIBRARY_MEMBERS(LibUpgradeModule, type, statType, applyType, logicType, view, statView, logicView1,
                logicView2, logicView3, value1, value2, value3)

/// One change made by a talent or an item colour; at level L value n is
/// startValueN + levelValueN x (L - 1).
struct LibUpgradeLevelModule {
    UpgradeType type = UpgradeType::STAT;
    StatType statType = StatType::ATTACK;
    UpgradeApplyType applyType = UpgradeApplyType::ADD;
    UpgradeLogicType logicType = UpgradeLogicType::NONE;
    bool view = false;  // listed in the texts that describe a talent or an item
    StatViewType statView = StatViewType::NUMBER;
    StatViewType logicView1 = StatViewType::NUMBER;
    StatViewType logicView2 = StatViewType::NUMBER;
    StatViewType logicView3 = StatViewType::NUMBER;
    float startValue1 = 0;
    float startValue2 = 0;
    float startValue3 = 0;
    float levelValue1 = 0;
    float levelValue2 = 0;
    float levelValue3 = 0;
};
LIBRARY_MEMBERS(LibUpgradeLevelModule, type, statType, applyType, logicType, view, statView, logicView1,
                logicView2, logicView3, startValue1, startValue2, startValue3, levelValue1, levelValue2,
                levelValue3)

/// One in-run upgrade, offered at level-ups and by the angel.
struct LibUpgrade {
    int id = 0;
    LibString name;          // analytics label
    bool active = true;      // no member of the document, so always true
    int tutorialWeight = 0;  // draw weight while the A/B value UPGRADE_WEIGHT is exactly 1
    int weight = 0;          // draw weight of one copy in the run's pool
    int maxCount = 0;        // copies in a new run's pool
    LibList<LibUpgradeModule> modules{std::in_place};
    int icon = 0;         // sprite hash
    int background = 0;   // sprite hash of the choice button's frame
    int title = 0;        // localization hash
    int description = 0;  // localization hash
    UpgradeSourceType source = UpgradeSourceType::NONE;
    int unlockDungeon = 0;  // joins the pool once dungeon progress + 1 reaches it
};
LIBRARY_MEMBERS(LibUpgrade, id, name, tutorialWeight, weight, maxCount, modules, icon, background, title,
                description, source, unlockDungeon)

/// Upgrade choices that replace the random draw for a player's first level-ups.
struct LibFixedUpgrades {
    LibArray<int> upgrades{std::in_place};  // upgrade ids offered together, in order
};
LIBRARY_MEMBERS(LibFixedUpgrades, upgrades)

/// One talent, bought between runs.
struct LibTalent {
    int id = 0;
    LibString name;  // analytics label
    int icon = 0;
    int title = 0;
    int description = 0;
    int unlockLevel = 0;  // locked while the player's highest talent level is below it
    int levelCost = 0;    // gold price of the next level: levelCost x current level
    int maxLevel = 0;
    LibList<LibUpgradeLevelModule> modules{std::in_place};
};
LIBRARY_MEMBERS(LibTalent, id, name, icon, title, description, unlockLevel, levelCost, maxLevel, modules)
