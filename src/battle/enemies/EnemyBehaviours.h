#pragma once
/// The ten behaviours an enemy's list is made of, and the guards that end them. Each behaviour is
/// a start (where it has one) and a frame: the frame returns whether it runs on, and the runner
/// (EnemyLogicSystem) ends it and starts the next when it does not. Behaviours write the enemy's
/// walking velocity into its `Direction`; the runner moves the enemy by it.
///
/// Parameters are the behaviour's positional floats p[i]; a float used as an id, count or
/// enumeration value is truncated toward zero. Times are seconds of game time, speeds world units
/// per second, angles degrees.

#include <optional>

#include "battle/combat/CombatServices.h"
#include "ecs/battle/BattleRecords.h"
#include "engine/core/Math.h"
#include "engine/physics/Layers.h"

class GameContext;
class GameEntity;
class ProfileContext;
class ProgressContext;
class ProgressEntity;
struct LevelData;
struct LibEnemyLogicCondition;
struct LibraryData;
enum class CmpType : int;

namespace engine {
class Physics;
}

/// What one enemy's behaviour sees in one frame.
struct EnemyTurn {
    GameContext& game;
    ProfileContext& profile;
    ProgressContext& progress;
    ProgressEntity& playerState;
    const LibraryData& library;
    const CombatServices& services;
    LevelData& level;
    GameEntity& enemy;
    GameEntity& hero;
    float dt;
    float frost;                    // the enemy's walking speed factor: below 1 while frosted
    engine::Physics* physics;       // of the room's views; none before they exist
    engine::LayerMask sightLayers;  // walls and the hero
    engine::LayerMask wallLayers;   // walls alone
};

namespace EnemyBehaviours {

/// How many cells a random draw tries before it gives up and the enemy stays.
inline constexpr int MAX_DRAWS = 100;

bool MoveToPlayerPath(EnemyTurn& turn, EnemyLogicState& state);
bool MoveToPlayerDirectly(EnemyTurn& turn, EnemyLogicState& state);
bool Delay(EnemyTurn& turn, EnemyLogicState& state);

/// A random phase of the wind-up, so that enemies of one room do not fire in step.
void StartAttack(EnemyTurn& turn, EnemyLogicState& state);
bool Attack(EnemyTurn& turn, EnemyLogicState& state);

bool RunBounce(EnemyTurn& turn, EnemyLogicState& state);
bool Teleport(EnemyTurn& turn, EnemyLogicState& state);

/// Draws the target cell, walkable and within reach; the enemy's own cell when none is found.
void StartMoveToRandomPath(EnemyTurn& turn, EnemyLogicState& state);
bool MoveToRandomPath(EnemyTurn& turn, EnemyLogicState& state);

bool SelfDestruction(EnemyTurn& turn, EnemyLogicState& state);

/// Keeps the hero's position of this moment as the landing point.
void StartJump(EnemyTurn& turn, EnemyLogicState& state);
bool Jump(EnemyTurn& turn, EnemyLogicState& state);

bool Spawn(EnemyTurn& turn, EnemyLogicState& state);

/// Whether the guard's condition holds (before its `inverse` is applied).
bool Condition(EnemyTurn& turn, const LibEnemyLogicCondition& condition);
/// `value` against the threshold `t`; false for an unknown comparison.
bool Cmp(float value, float t, CmpType type);

}  // namespace EnemyBehaviours
