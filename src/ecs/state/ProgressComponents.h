#pragma once
/// The Progress context's components: the run being played. The run-state entity, the one that
/// holds PlayerState (reached through playerStateEntity), carries the stats and the run's
/// upgrades. Stat pairs (start, current) are declared in ProgressCatalogue.h as FLOAT_STAT or
/// INT_STAT; the parameter components of the ability flags in UpgradeLogic are below. The run's
/// gold, crystal and energy are in ecs/SharedComponents.h. Most fields are written in place.

#include <map>
#include <utility>
#include <vector>

#include "ecs/LibraryTypes.h"
#include "ecs/SharedComponents.h"
#include "ecs/StatPair.h"
#include "engine/core/Math.h"

// ---- The run's state ----

/// The boost gauge and the hero's movement-speed ramp.
struct BoostComponent {
    engine::Vec2 direction;
    float value;
    float to;
    float speed;
    float speedTo;
};

/// Revives the revive popup may still offer in this run.
struct DonateReviveStatComponent {
    int count;
};

/// Items picked up in this run, with their counts, in the order first picked up.
struct DropStatComponent {
    std::vector<std::pair<const LibItem*, int>> drop;
};

/// Where the run stands in its dungeon.
struct DungeonProgressComponent {
    const LibDungeon* dungeon;
    int dungeonIndex;
    int floorIndex;
    int floorHeartDrop;
    std::vector<const LibUpgrade*> upgradesPool;
    std::vector<const LibItem*> itemsPool;
    std::vector<int> completedRooms;
    bool empty;
    float roomGold;
};

/// Damage multiplier of the current room's enemies.
struct EnemyAttackCoefComponent {
    float value;
};

/// Health multiplier of the current room's enemies.
struct EnemyHealthCoefComponent {
    float value;
};

/// The hero's health carried from room to room; its entity is the run-state entity (unique).
struct PlayerStateComponent {
    float health;
};

/// The rage gauge, 0 to 1.
struct RageComponent {
    float value;
};

/// The target of the hero's last hit and the count of repeated hits on it.
struct SimilarEnemyDmgComponent {
    int enemyId;
    int dmgCount;
};

/// The start-of-run speed factor of the non-stop control scheme.
struct StartSpeedStatComponent {
    float value;
};

/// Statistics of the current room, sent to analytics.
struct StatisticsRoomComponent {
    float joystickHoldTime;
    float battleTime;
    float enemyHealth;
    bool boss;
    float trapDamage;
    float fireDamage;
    float poisonDamage;
    float playerDamage;
    std::map<int, float> bulletDamage;  // by bullet id
    std::map<int, float> meleeDamage;   // by enemy id
};

/// The run's experience level and the upgrade choices owed.
struct UpgradeLevelComponent {
    int experience;
    int level;
    int upgrades;
};

// ---- Parameters of the ability flags, replaced when their flag is applied ----

/// ATTACK_AURA: every `interval` seconds each enemy within `radius` takes attack x `attackCoef`.
struct AttackAuraStatComponent {
    float interval;
    float attackCoef;
    float radius;
};

/// BOOST: enemy bullets slow by `bulletSpeed` x the boost gauge.
struct BoostStatComponent {
    float bulletSpeed;
};

/// CHAIN: jumps per thrown weapon, and the attack factor of each jump.
struct ChainStatComponent {
    int count;
    float downCoef;
};

/// ENEMY_HP_DOWN_HEADSHOT_UP: headshot chance added below a target health share.
struct EnemyHpDownHeadshotUpStatComponent {
    float healthPerc;
    float headshotChance;
};

/// ENEMY_HP_LOW_CRIT_CHANCE_UP: crit chance added in proportion to the target's missing health.
struct EnemyHpLowCritChanceUpStatComponent {
    float critChance;
};

/// FIRE: burning for `duration` seconds, attack x `perc` every `interval` seconds.
struct FireStatComponent {
    float duration;
    float interval;
    float perc;
};

/// FIRST_DMG_ATTACK_UP: damage factor on a target at full health.
struct FirstDmgAttackUpStatComponent {
    float attackCoef;
};

/// PLAYER_DMG_ENEMY_FREEZE: seconds an enemy that touches the hero is frozen.
struct FreezeStatComponent {
    float duration;
};

/// FROST: seconds of frost, and the walking speed factor of a frosted enemy and of a boss.
struct FrostStatComponent {
    float duration;
    float normalPower;
    float bossPower;
};

/// KILL_HEAL: share of the hero's maximum health each kill heals.
struct KillHealStatComponent {
    float value;
};

/// MULTI_SHOT: the second volley's delay as a share of the attack period.
struct MultiShotStatComponent {
    float delayPerc;
};

/// PLAYER_HP_DOWN_EVADE_CHANCE_UP: evade chance added below a health share.
struct PlayerHpDownEvadeChanceUpStatComponent {
    float healthPerc;
    float evadeChance;
};

/// PLAYER_HP_DOWN_MELEE_DEF_UP: melee damage factor added below a health share.
struct PlayerHpDownMeleeDefUpStatComponent {
    float healthPerc;
    float def;
};

/// PLAYER_HP_DOWN_RANGE_DEF_UP: bullet damage factor added below a health share.
struct PlayerHpDownRangeDefUpStatComponent {
    float healthPerc;
    float def;
};

/// POISON: as FIRE.
struct PoisonStatComponent {
    float duration;
    float interval;
    float perc;
};

/// REVIVE_CHANCE: the chance of an instant revive, and the revives of it left (lowered in place).
struct ReviveChanceStatComponent {
    float chance;
    int revive;
};

/// SHIELD: shield charges at each room build.
struct ShieldStatComponent {
    int count;
};

/// SIMILAR_ENEMY_SHOT_ATTACK_UP: damage grows by `shotAttackCoef` per repeated hit, up to
/// `maxCount` hits.
struct SimilarEnemyShotAttackUpStatComponent {
    float shotAttackCoef;
    int maxCount;
};

/// TIME_STOP: game time slows toward 1 - `power` while the hero stands still.
struct TimeStopStatComponent {
    float power;
};
