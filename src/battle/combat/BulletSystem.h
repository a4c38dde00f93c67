#pragma once
/// Flies, bounces and expires enemy shots. Their damage is dealt by BattleSystem.
///
/// A bullet lives through two phases timed by its Delay: inactive (growing in, untouchable) for
/// the record's activation delay, then active for its active time, shrinking out over the last
/// SHRINK_TIME seconds. It moves by its record's kind: straight on and bouncing off walls, to a
/// fixed point, standing as a zone, or bound to its shooter.

#include "battle/combat/CombatServices.h"
#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class BulletSystem final : public engine::IExecuteSystem {
public:
    BulletSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;

private:
    void AdvancePhase(GameEntity& bullet, float dt);
    void EaseScale(GameEntity& bullet, float dt);
    void TurnTowardHero(GameEntity& bullet, float dt);
    float SpeedFactor();
    /// What scales every bullet's speed this frame, in the order it is applied.
    struct Pace {
        float timeScale;
        float dt;
        float speedFactor;
        float bulletSpeed;  // the hero's enemy bullet speed stat
    };
    void Move(GameEntity& bullet, const Pace& pace);
    void MoveStraight(GameEntity& bullet, float step, float dt);
    void MoveToPoint(GameEntity& bullet, float step, float dt);
    void FollowShooter(GameEntity& bullet);

    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    const CombatServices& _services;
    engine::Group<GameEntity>& _bullets;
};
