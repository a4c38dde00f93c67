#pragma once
/// The plain records that Game components hold. The simulation fills them and reads them; the
/// components only store them. The room grid itself (LevelData, with its cells, BlockData) is the
/// simulation's and is declared only.

#include <vector>

#include "ecs/LibraryTypes.h"
#include "engine/core/Math.h"

struct LevelData;
struct BlockData;

/// The hero: his library record and the library weapon of the equipped weapon.
struct PlayerData {
    const LibPlayer* lib = nullptr;
    const LibWeapon* libWeapon = nullptr;
};

struct EnemyData {
    const LibEnemy* lib = nullptr;
};

/// The run-time state of one behaviour of an enemy; the working values are zeroed whenever the
/// behaviour starts, and each behaviour type says what it keeps in them.
struct EnemyLogicState {
    const LibEnemyLogic* lib = nullptr;
    float value1 = 0;
    float value2 = 0;
    float value3 = 0;
    float value4 = 0;
};

struct BulletData {
    const LibBullet* lib = nullptr;
};

/// A pickup: gold with experience, a heart, or an item (litem).
struct DropData {
    const LibDrop* lib = nullptr;
    float value = 0;
    int exp = 0;
    int gold = 0;
    const LibItem* litem = nullptr;
};

struct NpcData {
    const LibNpc* lib = nullptr;
};

struct WeaponData {
    const LibWeapon* lib = nullptr;
};

/// One physics contact reported by a view; point and normal are set for a contact that begins.
struct CollisionData {
    int eid = -1;  // the other Game entity's id
    engine::Vec2 point{0, 0};
    engine::Vec2 normal{0, 0};
    bool player = false;  // the other entity is the hero
    bool enemy = false;   // the other entity is an enemy
};
