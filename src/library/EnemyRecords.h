#pragma once
/// Enemy types with their scripted behaviours, and the bullets enemies fire. A behaviour's and a
/// condition's parameters are positional floats whose meaning depends on its type; a float used as
/// a count, an id or an enumeration value is truncated toward zero.

#include "engine/core/Math.h"
#include "library/LibraryRecord.h"

LIBRARY_ENUM(EnemyType, NORMAL = 0, BOSS = 1)
/// Bit set; a weapon hit is scaled by the hero's coefficient of every group bit that is set.
LIBRARY_ENUM(EnemyGroup, NONE = 0, GROUND = 1, FLYING = 2, MELEE = 4, RANGE = 8, ALL = -1)
/// How an enemy's behaviours take turns.
LIBRARY_ENUM(EnemyLogicUpdateType, SEQUENCE = 0, RANDOM = 1, PARALLEL = 2)
LIBRARY_ENUM(EnemyLogicType, MOVE_TO_PLAYER_PATH = 0, MOVE_TO_PLAYER_DIRECTLY = 1, DELAY = 2, ATTACK = 3,
             RUN_BOUNCE = 4, TELEPORT = 5, MOVE_TO_RANDOM_PATH = 6, SELF_DESTRUCTION = 7, JUMP = 8, SPAWN = 9)
LIBRARY_ENUM(EnemyLogicConditionType, ALWAYS = 0, PLAYER_COLLISION = 1, HEALTH = 2, PLAYER_DISTANCE = 3,
             PLAYER_LOOK = 4)
/// Values of behaviour and condition parameters (no field has these types): the measured value on
/// the left, the threshold on the right.
LIBRARY_ENUM(CmpType, EQUAL = 0, LESS = 1, LESS_EQUAL = 2, GREAT = 3, GREAT_EQUAL = 4)
LIBRARY_ENUM(AttackTargetType, PLAYER = 0, PLAYER_TO_MOVE = 1, RANDOM = 2, SELF = 3)
LIBRARY_ENUM(AttackType, SINGLE = 0, SPREAD = 1, ROUND = 2, RANDOM = 3)
LIBRARY_ENUM(BulletMoveType, DIRECTION = 0, TO_POINT = 1, ZONE = 2, BIND = 3)
LIBRARY_ENUM(BulletEffectType, NONE = 0, POISON = 1, FIRE = 2)

/// The guard tested before a behaviour acts in a frame.
struct LibEnemyLogicCondition {
    EnemyLogicConditionType type = EnemyLogicConditionType::ALWAYS;
    LibArray<float> parameters;
    bool inverse = false;  // true: the behaviour runs while the condition does not hold
};
LIBRARY_MEMBERS(LibEnemyLogicCondition, type, parameters, inverse)

/// One behaviour of an enemy.
struct LibEnemyLogic {
    EnemyLogicType type = EnemyLogicType::ATTACK;
    LibArray<float> parameters;
    std::optional<LibEnemyLogicCondition> condition = LibEnemyLogicCondition{};
    LibString sound;  // played by ATTACK at every volley and by JUMP at take-off
};
LIBRARY_MEMBERS(LibEnemyLogic, type, parameters, condition, sound)

/// The parameter positions each behaviour type reads; a shorter array is an error of the document.
constexpr int ParameterCount(EnemyLogicType type) {
    switch (type) {
        case EnemyLogicType::MOVE_TO_PLAYER_PATH:
            return 1;
        case EnemyLogicType::MOVE_TO_PLAYER_DIRECTLY:
            return 0;
        case EnemyLogicType::DELAY:
            return 1;
        case EnemyLogicType::ATTACK:
            return 11;
        case EnemyLogicType::RUN_BOUNCE:
            return 4;
        case EnemyLogicType::TELEPORT:
            return 4;
        case EnemyLogicType::MOVE_TO_RANDOM_PATH:
            return 2;
        case EnemyLogicType::SELF_DESTRUCTION:
            return 1;
        case EnemyLogicType::JUMP:
            return 2;
        case EnemyLogicType::SPAWN:
            return 4;
    }
    return 0;  // a type outside the members does nothing
}

/// The parameter positions each condition type reads.
constexpr int ParameterCount(EnemyLogicConditionType type) {
    switch (type) {
        case EnemyLogicConditionType::ALWAYS:
            return 0;
        case EnemyLogicConditionType::PLAYER_COLLISION:
            return 0;
        case EnemyLogicConditionType::HEALTH:
            return 2;
        case EnemyLogicConditionType::PLAYER_DISTANCE:
            return 2;
        case EnemyLogicConditionType::PLAYER_LOOK:
            return 1;
    }
    return 0;
}

/// Where behaviours keep the ids they name.
constexpr int ATTACK_BULLET_PARAMETER = 3;  // ATTACK: the bullet type fired
constexpr int SPAWN_ENEMY_PARAMETER = 0;    // SPAWN: the enemy type of the minions

/// One enemy type.
struct LibEnemy {
    int id = 0;
    LibString name;  // analytics label
    EnemyType type = EnemyType::NORMAL;
    EnemyGroup group = EnemyGroup::NONE;
    LibString prefab;  // the enemy's view template
    float size = 0;    // world units
    float health = 0;
    float attack = 0;        // damage of a touch
    float speed = 0;         // world units per second
    bool bounceable = true;  // knocked back by weapon hits
    int fixedHeartDrop = 0;
    LibString deathSound;
    EnemyLogicUpdateType logicUpdateType = EnemyLogicUpdateType::SEQUENCE;
    LibList<LibEnemyLogic> logics{std::in_place};
};
LIBRARY_MEMBERS(LibEnemy, id, name, type, group, prefab, size, health, attack, speed, bounceable,
                fixedHeartDrop, deathSound, logicUpdateType, logics)

/// The numbers of a bullet's status effect: [duration, tick interval, damage per tick].
constexpr int BULLET_EFFECT_PARAMETERS = 3;
constexpr int BULLET_EFFECT_INTERVAL = 1;

/// One bullet type.
struct LibBullet {
    int id = 0;
    LibString name;  // analytics label
    LibString prefab;
    engine::Vec3 prefabScale{1, 1, 1};  // full scale, grown into from 0
    LibString visualEffect;             // an effect that travels with the shot when not empty
    BulletMoveType moveType = BulletMoveType::DIRECTION;
    float attack = 0;
    float speed = 0;          // world units per second
    float activateDelay = 0;  // seconds before the bullet is active
    float activeTime = 0;     // seconds it then stays
    bool playerHoming = false;
    float homingSpeed = 0;  // degrees per second
    int bounce = 0;         // wall bounces a DIRECTION bullet survives
    BulletEffectType effectType = BulletEffectType::NONE;
    LibArray<float> effectParameters;
    bool destroyOnCollision = true;
};
LIBRARY_MEMBERS(LibBullet, id, name, prefab, prefabScale, visualEffect, moveType, attack, speed,
                activateDelay, activeTime, playerHoming, homingSpeed, bounce, effectType, effectParameters,
                destroyOnCollision)
