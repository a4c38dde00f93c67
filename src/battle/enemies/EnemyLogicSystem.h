#pragma once
/// Runs every living enemy's behaviours once a frame, moves the enemy by the velocity they set
/// and by its knock-back, and plays its death: sound, mark, effect, boost, drops, rage and kill
/// heal, then a shrink and the removal. The behaviours themselves are EnemyBehaviours.
///
/// The update modes: SEQUENCE walks the list in order, RANDOM draws the next one (never the same
/// twice running, unless it is alone), PARALLEL runs all at once. A behaviour that finishes is
/// ended and the next started and run in the same frame, at most as many times a frame as the
/// list is long, so a list whose guards all fail cycles once a frame and never loops.

#include "battle/combat/CombatServices.h"
#include "battle/enemies/EnemyBehaviours.h"
#include "ecs/battle/GameContext.h"
#include "engine/entities/Systems.h"
#include "engine/physics/Layers.h"

class Contexts;
class GlobalContext;
class ProfileContext;
class ProgressContext;
struct LibEnemyLogicCondition;

class EnemyLogicSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    static constexpr float DEATH_DELAY = 0.5f;     // seconds from the killing blow to the removal
    static constexpr float DEATH_SHRINK_RATE = 2;  // scale per second while dying
    static constexpr float KNOCK_BACK_DECAY = 15;  // share of the knock-back lost per second

    EnemyLogicSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;
    /// Drops the enemies' one-frame attack and run animation requests.
    void Cleanup() override;

    /// Begins a behaviour: clears its values, then what its kind sets up.
    void StartState(EnemyTurn& turn, EnemyLogicState& state);
    /// Ends a behaviour; a walking one stops the enemy.
    void EndState(EnemyTurn& turn, EnemyLogicState& state);
    /// One frame of a behaviour: true while it runs on, false once it has finished or its guard
    /// fails (a failing guard ends it before it acts).
    bool UpdateLogic(EnemyTurn& turn, EnemyLogicState& state);
    bool CheckLogicCondition(EnemyTurn& turn, const LibEnemyLogicCondition& condition);
    static bool Cmp(float val, float t, CmpType type);

private:
    EnemyTurn TurnOf(GameEntity& enemy, GameEntity& hero, float dt);
    void Behave(EnemyTurn& turn);
    void RunSequence(EnemyTurn& turn, EnemyLogicStateComponent& logic);
    void RunRandom(EnemyTurn& turn, EnemyLogicStateComponent& logic);
    void RunParallel(EnemyTurn& turn, EnemyLogicStateComponent& logic);
    void Move(GameEntity& enemy, float dt);
    void StartDeath(GameEntity& enemy);
    void Dying(GameEntity& enemy, float dt);

    GameContext& _game;
    GlobalContext& _global;
    ProgressContext& _progress;
    ProfileContext& _profile;
    const CombatServices& _services;
    engine::Group<GameEntity>& _enemies;
    engine::LayerMask _collisionLayers;       // walls and the hero: what an enemy sees
    engine::LayerMask _levelCollisionLayers;  // walls alone: what a charge bounces off
};
