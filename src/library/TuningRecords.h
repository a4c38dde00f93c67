#pragma once
/// The game's global numbers: a new profile's values, energy, unlock thresholds, global enemy and
/// trap coefficients, the joystick's switches, the hero's base stats and experience table, his
/// default equipment, and the tuning of the run's boost and rage gauges. Single records of the
/// library; nothing sets a default, so an absent member leaves 0, false, none or (0, 0).

#include "engine/core/Math.h"
#include "library/LibraryRecord.h"

struct LibGlobals {
    int startGold = 0;               // a new profile's gold
    int startFreeRevive = 0;         // a new profile's free revives
    int startEnergy = 0;             // a new profile's energy
    int maxEnergy = 0;               // energy refills by itself only below this
    int energyRestoreSeconds = 0;    // seconds per refilled unit of energy
    int energyPlayCost = 0;          // energy a dungeon run costs
    float timeStopScale = 0;         // unused
    float teleportTimeScale = 0;     // unused
    bool doNothingTimeStop = false;  // unused
    bool aimTimeStop = false;        // unused
    bool axeTimeStop = false;        // unused
    float trapDamage = 0;            // a trap's damage per hit, before the trap defence
    float invulnerabilityTtl = 0;    // seconds of invulnerability after a damaging hit
    float enemyAttackCoef = 0;       // unused: enemyHealthCoef scales enemy damage too
    float enemyHealthCoef = 0;       // scales every enemy's health and the damage of its hits
    int aimBounce = 0;               // unused
    float aimDistance = 0;           // unused
    bool aimBounceSpot = false;      // unused
    bool aimAlwaysMax = false;       // the joystick's output has full length outside the dead zone
    bool hideJoystick = false;       // the joystick's graphics hide when enabled and after a drag
    int equipmentRunUnlock = 0;      // finished runs that open the equipment tab and item drops
    int talentsRunUnlock = 0;        // finished runs that open the talents tab
    int tutorialGoldReward = 0;      // gold of the congratulations popup after the tutorial
    int emptyRoom = 0;               // id of the room played first after a stored run is continued
    float salvageCoef = 0;           // share of paid upgrade prices that salvage returns
    float rKoeff = 0;                // random spread of a room's gold
};
LIBRARY_MEMBERS(LibGlobals, startGold, startFreeRevive, startEnergy, maxEnergy, energyRestoreSeconds,
                energyPlayCost, timeStopScale, teleportTimeScale, doNothingTimeStop, aimTimeStop, axeTimeStop,
                trapDamage, invulnerabilityTtl, enemyAttackCoef, enemyHealthCoef, aimBounce, aimDistance,
                aimBounceSpot, aimAlwaysMax, hideJoystick, equipmentRunUnlock, talentsRunUnlock,
                tutorialGoldReward, emptyRoom, salvageCoef, rKoeff)

/// The hero's base numbers; a run starts every stat from them.
struct LibPlayer {
    float attack = 0;
    float health = 0;       // maximum health at the start of a run
    float attackSpeed = 0;  // replaced by an equipped weapon's own
    float weaponSpeed = 0;  // replaced by an equipped weapon's own
    float speed = 0;        // times the A/B value PLAYER_MOVE_SPEED
    float rotationSpeed = 0;
    float heartHeal = 0;      // feeds the level-up heal stat: the two names are crossed
    float levelUpHeal = 0;    // feeds the heart heal stat
    int maxLevel = 0;         // level cap, together with the A/B value PLAYER_MAX_LEVEL
    LibArray<int> levelExps;  // entry n: experience to rise from level n to n + 1
    int defWeapon = 0;        // item id of a new profile's weapon; -1 for none (0 names item 0)
    int defArmor = 0;
    int defRing = 0;
    int defBoots = 0;
    engine::Vec2 weaponPos{0, 0};  // throwing offset from the hero's centre, turned with him
};
LIBRARY_MEMBERS(LibPlayer, attack, health, attackSpeed, weaponSpeed, speed, rotationSpeed, heartHeal,
                levelUpHeal, maxLevel, levelExps, defWeapon, defArmor, defRing, defBoots, weaponPos)

/// Tuning of the run's boost gauge (values from 0 to 1).
struct LibBoost {
    float max = 0;            // divisor of hitAdd and killAdd
    float threshold = 0;      // unused
    float progressSpeed = 0;  // rise of the speed target per second of battle
    float chargeSpeed = 0;    // unused
    float directionDown = 0;  // loss of the speed target on turning
    float damageDown = 0;     // loss of the boost target when the hero is hurt
    float bulletSpeed = 0;    // unused
    float hitAdd = 0;
    float killAdd = 0;
};
LIBRARY_MEMBERS(LibBoost, max, threshold, progressSpeed, chargeSpeed, directionDown, damageDown, bulletSpeed,
                hitAdd, killAdd)

/// Tuning of the run's rage gauge (0 to 1).
struct LibRage {
    float abilityCost = 0;   // unused
    float killRage = 0;      // rage added by a kill
    float runStartRage = 0;  // rage at the start of every run
};
LIBRARY_MEMBERS(LibRage, abilityCost, killRage, runStartRage)
