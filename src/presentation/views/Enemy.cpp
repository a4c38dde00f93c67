/*
 * Drives an enemy's model, health bar, colliders and status marks from its entity's components.
 * Link subscribes first and then replays the current state through the same handlers that later
 * changes use, so both take one path. The animation speed comes from the global time scale
 * instead, which lives on a separate entity. The template's parts may be null, so each handler
 * checks the ones it uses.
 */
#include "presentation/views/Enemy.h"

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/views/HealthBar.h"

void Enemy::Link(GameEntity& entity) {
    View::Link(entity);
    // Each cast picks one listener base of this object; Unlink casts the same way, so it names the
    // same listener. A listener added here needs its removal there.
    entity.AddHealthListener(static_cast<IHealthListener&>(*this));
    entity.AddAttackTriggerListener(static_cast<IAttackTriggerListener&>(*this));
    entity.AddMoveTriggerListener(static_cast<IMoveTriggerListener&>(*this));
    entity.AddPrepareTriggerListener(static_cast<IPrepareTriggerListener&>(*this));
    entity.AddDeathListener(static_cast<IDeathListener&>(*this));
    entity.AddActiveListener(static_cast<IActiveListener&>(*this));
    entity.AddCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this));
    entity.AddEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this));
    GlobalContext& global = Contexts::sharedInstance().global();
    if (GlobalEntity* clock = global.timeScaleEntity()) {
        clock->AddTimeScaleListener(static_cast<ITimeScaleListener&>(*this));
        // Takes over the scale already in force: an enemy linked while it is 0.5 animates at 0.5
        // at once, without waiting for the next change.
        if (animator) animator->speed(global.timeScale()->value);
    }
    // Reverses the Hide in OnDeath if this view served an enemy that died before.
    if (healthBar) healthBar->Show();

    // Only lasting state is replayed. Attack, move, prepare and death triggers are not, so linking
    // starts none of those animations.
    if (entity.hasActive()) OnActive(entity, entity.active()->value);
    if (entity.hasCollisionActive()) OnCollisionActive(entity, entity.collisionActive()->value);
    if (entity.hasHealth()) OnHealth(entity, entity.health()->current, entity.health()->max);
    if (entity.hasEffectViewState()) OnEffectViewState(entity, entity.effectViewState()->value);
}

void Enemy::Unlink(GameEntity& entity) {
    // The clock is looked up again rather than kept from Link, and its removal is skipped when
    // there is no such entity.
    if (GlobalEntity* clock = Contexts::sharedInstance().global().timeScaleEntity())
        clock->RemoveTimeScaleListener(static_cast<ITimeScaleListener&>(*this), true);
    entity.RemoveHealthListener(static_cast<IHealthListener&>(*this), true);
    entity.RemoveAttackTriggerListener(static_cast<IAttackTriggerListener&>(*this), true);
    entity.RemoveMoveTriggerListener(static_cast<IMoveTriggerListener&>(*this), true);
    entity.RemovePrepareTriggerListener(static_cast<IPrepareTriggerListener&>(*this), true);
    entity.RemoveDeathListener(static_cast<IDeathListener&>(*this), true);
    entity.RemoveActiveListener(static_cast<IActiveListener&>(*this), true);
    entity.RemoveCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this), true);
    entity.RemoveEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this), true);
    View::Unlink(entity);
}

void Enemy::OnRotation(GameEntity&, float value) {
    if (body) body->localRotationZ(value);
}

void Enemy::OnHealth(GameEntity&, float current, float max) {
    if (healthBar) healthBar->SetHealth(true, current, max);
}

void Enemy::OnTimeScale(GlobalEntity&, float value) {
    if (animator) animator->speed(value);
}

void Enemy::OnAttackTrigger(GameEntity&, int, float) {
    if (animator) animator->SetTrigger(attackTrigger);
}

void Enemy::OnMoveTrigger(GameEntity&, bool value, int) {
    // A bool carries both edges: true starts the run and false ends it, unlike the attack and
    // death triggers, which are only ever set.
    if (animator) animator->SetBool(runTrigger, value);
}

void Enemy::OnPrepareTrigger(GameEntity&, bool value, int) {
    if (animator) animator->SetBool(prepareTrigger, value);
}

void Enemy::OnDeath(GameEntity&, float) {
    if (healthBar) healthBar->Hide();
    if (animator) animator->SetTrigger(deathTrigger);
}

void Enemy::OnActive(GameEntity& entity, bool value) {
    if (healthBar) healthBar->gameObject().SetActive(value);
    if (body) body->gameObject().SetActive(value);
    // Fills the bar from the current health once it is active again, so it does not depend on a
    // new health change to be right.
    if (value && healthBar && entity.hasHealth())
        healthBar->SetHealth(true, entity.health()->current, entity.health()->max);
}

void Enemy::OnCollisionActive(GameEntity&, bool value) {
    // Hit box and body collider switch together, so neither is left touching things alone.
    if (enemyCollider) enemyCollider->enabled(value);
    if (bodyCollider) bodyCollider->enabled(value);
}

void Enemy::OnEffectViewState(GameEntity&, EffectViewType value) {
    marks.Show(value);
}
