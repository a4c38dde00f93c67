#pragma once
/// The hero's view: his model with the weapon in his hand, the bar above him and his status marks.
/// It turns the hero's components into the model's animator (move, throw, death and revive), shows
/// the weapon of his library record, turns only the model with his heading and sizes his collider.
///
/// The equipment screen spawns the same template without linking it and calls only IdleInv,
/// IdleInvDeep and SetWeapon; the template's animator names are in ActorTemplates.cpp.

#include <string>
#include <vector>

#include "ecs/state/GlobalListeners.h"
#include "presentation/views/StatusMarks.h"
#include "presentation/views/View.h"

namespace engine {
class Animator;
class CircleCollider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class HealthBar;

/// One weapon model the hero can hold, by library weapon id.
struct WeaponObject {
    int id = 0;
    engine::GameObject* gameObject = nullptr;
};

class Player final : public View,
                     public IHealthListener,
                     public IBodyActiveListener,
                     public ITimeScaleListener,
                     public IDeathListener,
                     public IAttackTriggerListener,
                     public IEffectViewStateListener,
                     public IPlayerMoveStateListener,
                     public IReviveListener,
                     public ICollisionRadiusListener,
                     public IVisualSizeListener {
public:
    /// The animator's float parameter that scales the throw.
    static constexpr std::string_view ATTACK_SPEED = "AttackSpeed";

    // Settings of the template, borrowed from the view's own tree.
    engine::Transform* body = nullptr;  // the model: heading, visual size, on and off
    HealthBar* healthBar = nullptr;
    engine::Rigidbody* rigidBody = nullptr;
    engine::Animator* animator = nullptr;
    std::string idleInvTrigger;      // bool: the equipment screen's pose
    std::string idleInvDeepTrigger;  // trigger: its occasional flourish
    std::string runTrigger, runLeftTrigger, runRightTrigger, runBackTrigger, stopTrigger;
    std::string attackTrigger, deathTrigger, reviveTrigger;
    std::vector<WeaponObject> weapons;
    StatusMarks marks;
    engine::CircleCollider* circleCollider = nullptr;

    /// The equipment screen's idle pose.
    void IdleInv();
    /// The equipment screen's flourish, played once from its idle pose.
    void IdleInvDeep();
    /// Shows every weapon model of that library weapon id and hides the others (all, for an id
    /// no model has).
    void SetWeapon(int wid);

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    /// Turns the model only: the bar and the marks keep their place above him.
    void OnRotation(GameEntity& entity, float value) override;

    void OnHealth(GameEntity& entity, float current, float max) override;
    void OnBodyActive(GameEntity& entity, bool value) override;
    void OnTimeScale(GlobalEntity& entity, float value) override;
    void OnDeath(GameEntity& entity, float delay) override;
    void OnAttackTrigger(GameEntity& entity, int attack, float speed) override;
    void OnEffectViewState(GameEntity& entity, EffectViewType value) override;
    void OnPlayerMoveState(GameEntity& entity, PlayerMoveState value) override;
    void OnRevive(GameEntity& entity) override;
    void OnCollisionRadius(GameEntity& entity, float value) override;
    void OnVisualSize(GameEntity& entity, float value) override;

protected:
    void OnCreate() override;

private:
    /// The move triggers, so that firing one clears the others: only the latest move counts.
    void FireMove(const std::string& trigger);

    int _attackSpeed = -1;  // the animator's id of ATTACK_SPEED
};
