#pragma once
/// The hero's own attack: counts the cooldown down, picks the nearest enemy in sight (else the
/// nearest one), starts the throwing animation a fixed lead before each throw, and throws a
/// volley at the target, with the upgrades that add weapons or a delayed second volley.

#include "battle/combat/CombatServices.h"
#include "ecs/battle/GameContext.h"
#include "engine/core/Math.h"
#include "engine/entities/Systems.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

#include <cstddef>
#include <vector>

class Contexts;
class GlobalContext;
class ProgressContext;
struct LibWeapon;

class PlayerAttackSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    static constexpr float ANIMATION_RATE = 0.54f;  // throws per second the animation is drawn at
    static constexpr float TRIGGER_SHARE = 0.2f;    // of the animation, played before the throw

    PlayerAttackSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;
    /// Drops the hero's one-frame attack trigger.
    void Cleanup() override;

private:
    /// The enemy to throw at, or none.
    GameEntity* ChooseTarget(GameEntity& hero);
    /// Whether the sight line to the enemy meets it first; cast in the world without a fan.
    bool InSight(GameEntity& hero, GameEntity& enemy, const engine::RayFan* fan);
    /// One volley from `pos` along `direction`.
    void Attack(const LibWeapon& lib, engine::Vec2 pos, engine::Vec2 direction);

    GameContext& _game;
    GlobalContext& _global;
    ProgressContext& _progress;
    const CombatServices& _services;
    engine::Group<GameEntity>& _enemies;
    engine::LayerMask _sightLayers;
    struct Candidate {
        float distance;     // from the hero
        std::size_t order;  // in the enemy group
        GameEntity* enemy;
    };
    std::vector<Candidate> _candidates;  // kept from frame to frame, so as not to allocate
    engine::RayFan _fan;
};
