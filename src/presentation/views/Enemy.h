#pragma once
/// An enemy's view: its model, the bar above it (hidden while it is unhurt) and its status marks.
/// It turns the enemy's components into the model's animator (walking, winding up, attacking,
/// dying), hides model and bar while the enemy is away (a teleport), switches its colliders and
/// turns only the model with its heading. Every enemy's template is made from its record, model
/// and clips (ActorTemplates.cpp).

#include <string>

#include "ecs/state/GlobalListeners.h"
#include "presentation/views/StatusMarks.h"
#include "presentation/views/View.h"

namespace engine {
class Animator;
class CircleCollider;
class Rigidbody;
class Transform;
}  // namespace engine

class HealthBar;

class Enemy final : public View,
                    public IHealthListener,
                    public ITimeScaleListener,
                    public IAttackTriggerListener,
                    public IMoveTriggerListener,
                    public IPrepareTriggerListener,
                    public IDeathListener,
                    public IActiveListener,
                    public ICollisionActiveListener,
                    public IEffectViewStateListener {
public:
    // Settings of the template, borrowed from the view's own tree.
    engine::Transform* body = nullptr;  // the model: heading, on and off
    engine::Animator* animator = nullptr;
    engine::Rigidbody* rigidBody = nullptr;
    HealthBar* healthBar = nullptr;
    std::string runTrigger, prepareTrigger;  // bools
    std::string attackTrigger, deathTrigger;
    /// The hit box; the body collider beside it (walls, other walkers) switches with it.
    engine::CircleCollider* enemyCollider = nullptr;
    engine::CircleCollider* bodyCollider = nullptr;
    StatusMarks marks;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnRotation(GameEntity& entity, float value) override;

    void OnHealth(GameEntity& entity, float current, float max) override;
    void OnTimeScale(GlobalEntity& entity, float value) override;
    void OnAttackTrigger(GameEntity& entity, int attack, float speed) override;
    void OnMoveTrigger(GameEntity& entity, bool value, int move) override;
    void OnPrepareTrigger(GameEntity& entity, bool value, int prepare) override;
    void OnDeath(GameEntity& entity, float delay) override;
    void OnActive(GameEntity& entity, bool value) override;
    void OnCollisionActive(GameEntity& entity, bool value) override;
    void OnEffectViewState(GameEntity& entity, EffectViewType value) override;
};
