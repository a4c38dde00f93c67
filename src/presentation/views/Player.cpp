/*
 * Keeps the hero's model, weapon, collider and health bar in step with the linked entity. Link
 * registers the view as a listener and then feeds the values already present through the same
 * On... handlers that later changes use; Unlink takes the registrations back. Movement goes
 * through FireMove, which leaves at most one movement trigger waiting in the animator. The time
 * scale comes from a separate global entity, so it is registered and removed apart from the rest.
 * The animator, body, collider and health bar may each be null, and their handlers then do
 * nothing.
 */
#include "presentation/views/Player.h"

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "library/ItemRecords.h"
#include "presentation/views/HealthBar.h"

namespace {

GlobalContext& Global() {
    return Contexts::sharedInstance().global();
}

}  // namespace

void Player::OnCreate() {
    View::OnCreate();
    // The id is looked up once here and used again by each attack.
    if (animator) _attackSpeed = animator->ParameterId(ATTACK_SPEED);
}

void Player::IdleInv() {
    // Despite its name this is a bool parameter, so it stays true until something clears it,
    // whereas the trigger in IdleInvDeep is used up by the transition it starts.
    if (animator) animator->SetBool(idleInvTrigger, true);
}

void Player::IdleInvDeep() {
    if (animator) animator->SetTrigger(idleInvDeepTrigger);
}

// Switches on the objects whose id matches and switches off the others, so an id that no entry has
// leaves the hero without a visible weapon.
void Player::SetWeapon(int wid) {
    for (const WeaponObject& weapon : weapons) {
        if (weapon.gameObject) weapon.gameObject->SetActive(weapon.id == wid);
    }
}

// Each listener added here needs its matching removal in Unlink, or the entity would go on calling
// a view that no longer shows it.
void Player::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddHealthListener(static_cast<IHealthListener&>(*this));
    entity.AddBodyActiveListener(static_cast<IBodyActiveListener&>(*this));
    entity.AddDeathListener(static_cast<IDeathListener&>(*this));
    entity.AddAttackTriggerListener(static_cast<IAttackTriggerListener&>(*this));
    entity.AddEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this));
    entity.AddPlayerMoveStateListener(static_cast<IPlayerMoveStateListener&>(*this));
    entity.AddReviveListener(static_cast<IReviveListener&>(*this));
    entity.AddCollisionRadiusListener(static_cast<ICollisionRadiusListener&>(*this));
    entity.AddVisualSizeListener(static_cast<IVisualSizeListener&>(*this));
    GlobalContext& global = Global();
    // Without a clock entity the animator keeps the speed it has. With one, the present scale is
    // applied at once, since OnTimeScale only brings later changes.
    if (GlobalEntity* clock = global.timeScaleEntity()) {
        clock->AddTimeScaleListener(static_cast<ITimeScaleListener&>(*this));
        if (animator) animator->speed(global.timeScale()->value);
    }
    // A hero who died in an earlier link left the bar faded out, so it is faded in again.
    if (healthBar) healthBar->Show();

    // Brings the view up to date with values set before it was linked. A component the entity
    // lacks is passed over, and that part of the view stays as it was.
    if (entity.hasHealth()) OnHealth(entity, entity.health()->current, entity.health()->max);
    if (entity.hasBodyActive()) OnBodyActive(entity, entity.bodyActive()->value);
    if (entity.hasEffectViewState()) OnEffectViewState(entity, entity.effectViewState()->value);
    if (entity.hasPlayerMoveState()) OnPlayerMoveState(entity, entity.playerMoveState()->value);
    if (entity.hasCollisionRadius()) OnCollisionRadius(entity, entity.collisionRadius()->value);
    if (entity.hasVisualSize()) OnVisualSize(entity, entity.visualSize()->value);
    // The hero always carries his weapon; a record without one shows none rather than failing.
    const LibWeapon* weapon = entity.hasPlayer() ? entity.player()->data.libWeapon : nullptr;
    // Id 0 stands for no weapon here; the call is still needed to switch off one left visible by
    // an earlier link.
    SetWeapon(weapon ? weapon->id : 0);
    // Comes last, so the hero starts from the stop trigger: a run trigger set by the move state
    // above is reset again before the animator can act on it.
    FireMove(stopTrigger);
}

void Player::Unlink(GameEntity& entity) {
    // The clock is not part of the hero's entity, so its listener has to be removed on its own. It
    // is looked up afresh and may be absent.
    if (GlobalEntity* clock = Global().timeScaleEntity())
        clock->RemoveTimeScaleListener(static_cast<ITimeScaleListener&>(*this), true);
    entity.RemoveAttackTriggerListener(static_cast<IAttackTriggerListener&>(*this), true);
    entity.RemoveHealthListener(static_cast<IHealthListener&>(*this), true);
    entity.RemoveBodyActiveListener(static_cast<IBodyActiveListener&>(*this), true);
    entity.RemoveDeathListener(static_cast<IDeathListener&>(*this), true);
    entity.RemoveEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this), true);
    entity.RemovePlayerMoveStateListener(static_cast<IPlayerMoveStateListener&>(*this), true);
    entity.RemoveReviveListener(static_cast<IReviveListener&>(*this), true);
    entity.RemoveVisualSizeListener(static_cast<IVisualSizeListener&>(*this), true);
    entity.RemoveCollisionRadiusListener(static_cast<ICollisionRadiusListener&>(*this), true);
    View::Unlink(entity);
}

void Player::OnRotation(GameEntity&, float value) {
    if (body) body->localRotationZ(value);
}

void Player::OnHealth(GameEntity&, float current, float max) {
    // The false keeps the hero's bar on even at full health.
    if (healthBar) healthBar->SetHealth(false, current, max);
}

void Player::OnBodyActive(GameEntity&, bool value) {
    if (body) body->gameObject().SetActive(value);
}

void Player::OnTimeScale(GlobalEntity&, float value) {
    if (animator) animator->speed(value);
}

void Player::OnDeath(GameEntity&, float) {
    // Only fades the bar; its parts stay active, and OnRevive or the next Link brings them back.
    if (healthBar) healthBar->Hide();
    if (animator) animator->SetTrigger(deathTrigger);
}

void Player::OnAttackTrigger(GameEntity&, int, float speed) {
    if (!animator) return;
    // The speed is set before the trigger, so the attack starts with its own speed and not that of
    // the one before.
    animator->SetFloat(_attackSpeed, speed);
    animator->SetTrigger(attackTrigger);
}

void Player::OnEffectViewState(GameEntity&, EffectViewType value) {
    marks.Show(value);
}

void Player::OnPlayerMoveState(GameEntity&, PlayerMoveState value) {
    switch (value) {
        case PlayerMoveState::IDLE:
            return FireMove(stopTrigger);
        case PlayerMoveState::RUN:
            return FireMove(runTrigger);
        case PlayerMoveState::RUN_LEFT:
            return FireMove(runLeftTrigger);
        case PlayerMoveState::RUN_RIGHT:
            return FireMove(runRightTrigger);
        case PlayerMoveState::RUN_BACK:
            return FireMove(runBackTrigger);
    }
}

void Player::OnRevive(GameEntity&) {
    if (healthBar) healthBar->Show();
    if (animator) animator->SetTrigger(reviveTrigger);
}

void Player::OnCollisionRadius(GameEntity&, float value) {
    if (circleCollider) circleCollider->radius(value);
}

void Player::OnVisualSize(GameEntity&, float value) {
    // One value for all three axes, so the body keeps its proportions; it replaces the old scale
    // and does not multiply it.
    if (body) body->localScale(engine::Vec3(value));
}

// A trigger stays set until a transition uses it. If RUN and then IDLE came between two animator
// updates, the run trigger would still be waiting and could start the hero running after he
// stopped, so the other movement triggers are reset first. Names are compared by text, so two
// moves that share a trigger name do not cancel each other.
void Player::FireMove(const std::string& trigger) {
    if (!animator) return;
    for (const std::string* move :
         {&stopTrigger, &runTrigger, &runLeftTrigger, &runRightTrigger, &runBackTrigger})
        if (*move != trigger) animator->ResetTrigger(*move);
    animator->SetTrigger(trigger);
}
