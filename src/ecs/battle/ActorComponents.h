#pragma once
/// Game components that say what an entity is: the hero, enemies with their behaviour runner,
/// NPCs, the door, walls, water, traps, tutorial hints, decoration, drops, thrown weapons,
/// bullets and effect requests.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "ecs/battle/BattleRecords.h"
#include "ecs/battle/GameEnums.h"
#include "engine/core/Math.h"

/// Wall bounces left to a bullet or thrown weapon; lowered in place.
struct BounceComponent {
    int value;
};

/// An enemy's bullet.
struct BulletComponent {
    BulletData data;
};

/// Jumps left to a thrown weapon of the CHAIN upgrade, and the ids of the enemies it has hit.
struct ChainComponent {
    int value;
    std::vector<int> enemies;
};

/// The room's door is open.
struct DoorActiveComponent {};

/// The room's door; the number shown on it.
struct DoorComponent {
    int value;
};

/// A pickup dropped by a dying enemy.
struct DropComponent {
    DropData data;
};

/// The library items an enemy drops when it dies; appended to in place after the room is built.
struct DropItemsComponent {
    std::vector<const LibItem*> value;
};

/// The arc a bullet shows before it becomes active, beside its Effect request.
struct EffectBulletMoveComponent {
    float duration;   // seconds
    engine::Vec2 to;  // from the firing point to the to-point
};

/// A one-frame request to show a pooled effect: a template name ("EffectText" for a floating
/// text), the id of the entity to place it under (-1: the scene's game root), its local position
/// (x, y, -height) and a floating text's tint.
struct EffectComponent {
    std::string effect;
    int target;
    engine::Vec2 pos;
    float height;
    glm::vec4 color;  // r, g, b, a
};

/// An enemy.
struct EnemyComponent {
    EnemyData data;
};

/// An enemy's behaviour runner: how its states follow one another, the running state (-1 before
/// the first), and one state record per library behaviour; written in place every frame.
struct EnemyLogicStateComponent {
    EnemyLogicUpdateType updeate;
    int logicIndex;
    std::vector<EnemyLogicState> states;
};

/// A decoration on an empty cell.
struct GroundDecorComponent {};

/// Seconds until the second volley of the MULTI_SHOT upgrade; lowered in place.
struct MultiShotDelayComponent {
    float value;
};

/// A non-player character of the room.
struct NpcComponent {
    NpcData data;
};

/// The hero (unique).
struct PlayerComponent {
    PlayerData data;
};

/// How long the joystick has been dragged without a pause, in seconds; written in place.
struct PlayerMoveBoostComponent {
    float time;
};

/// The hero's movement animation; replaced only when it changes.
struct PlayerMoveStateComponent {
    PlayerMoveState value;
};

/// A minion spawned by another enemy.
struct SpawnedComponent {};

/// Distance the hero has walked since his last footstep effect; written in place.
struct StepComponent {
    float value;
};

/// The cell the hero steers to under the non-stop controls; none when he has none. Points into
/// the level's grid.
struct TargetMoveBlockComponent {
    const BlockData* value;
};

/// The localization key a floating text shows ("str_miss", "str_headshot").
struct TextComponent {
    std::string value;
};

/// A trap cell.
struct TrapComponent {};

/// A tutorial hint on the floor: the index of its template in the battle's catalogue.
struct TutorialViewComponent {
    int value;
};

/// A wall cell.
struct WallComponent {};

/// A water cell, with the neighbouring water cells that shape its view.
struct WaterComponent {
    Side fillMask;
};

/// A thrown weapon.
struct WeaponComponent {
    WeaponData data;
};
