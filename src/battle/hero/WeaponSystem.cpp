/*
 * Takes each weapon's position from its body, turns the heading at a wall contact, and hands the
 * body a new velocity. The heading lives in the direction component, so the speed stays that of
 * the speed component whatever the collision did to the body. Spent weapons are only flagged as
 * destroyed here.
 */
#include "battle/hero/WeaponSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/combat/EffectRequests.h"
#include "battle/hero/ViewBody.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/physics/Rigidbody.h"
#include "library/ItemRecords.h"

namespace {

constexpr float GROW_RATE = 15;  // scale per second until full size
constexpr float HIT_EFFECT_HEIGHT = 0.5f;

// Mirrors `v` at a surface whose normal must have length 1: (1, -1) against (0, 1) becomes (1, 1).
engine::Vec2 Reflect(engine::Vec2 v, engine::Vec2 normal) {
    return v - 2 * glm::dot(v, normal) * normal;
}

}  // namespace

WeaponSystem::WeaponSystem(Contexts& contexts)
    : _game(contexts.game()), _global(contexts.global()), _weapons(_game.GetGroup(GameMatcher::Weapon())) {}

void WeaponSystem::Execute() {
    if (!_game.hasLevel()) return;
    const float dt = _global.time()->delta;
    // Works on a snapshot, so changes to the weapons cannot disturb the loop over the group.
    for (GameEntity& weapon : engine::GroupSnapshot<GameEntity>(_weapons)) Fly(weapon, dt);
}

void WeaponSystem::Fly(GameEntity& weapon, float dt) {
    engine::Rigidbody* body = ViewBody::Of(weapon);
    if (body == nullptr) return;  // thrown this frame: its view comes with the view spawning
    const engine::Vec2 at = ViewBody::Position(weapon, *body, ViewBody::UNPLACED_TOLERANCE);
    engine::Vec2& direction = weapon.direction()->value;

    // However many walls it met in one step, a weapon bounces once, off the first.
    const std::vector<CollisionData>& contacts = weapon.collision()->enter;
    if (!contacts.empty()) {
        weapon.bounce()->value -= 1;
        EffectRequests::Request(_game, "PTK_Hit_C White", at, HIT_EFFECT_HEIGHT);
        direction = Reflect(direction, contacts.front().normal);
    }

    // The bounce comes before this, so the velocity already follows the new heading.
    weapon.position()->value = at;
    body->velocity(direction * weapon.speed()->value);
    const float speed = glm::length(body->velocity());

    const LibWeapon& lib = *weapon.weapon()->data.lib;
    if (lib.moveType == WeaponMoveType::DIRECTION)
        weapon.ReplaceRotation(engine::Heading(direction));
    else
        weapon.ReplaceRotation(weapon.rotation()->value - speed * dt * lib.rotationSpeed);

    const float scale = weapon.scale()->value.x;
    // Full size takes about 1/15 s; the cap stops a long frame from overshooting it.
    if (scale < 1) weapon.ReplaceScale(engine::Vec3(std::min(1.0f, std::max(0.0f, scale + GROW_RATE * dt))));

    // A count of 0 still flies: a weapon starting with 2 bounces twice and is flagged at its third
    // wall contact.
    if (weapon.bounce()->value < 0) weapon.isDestroyed(true);
}

void WeaponSystem::Cleanup() {
    for (GameEntity& weapon : engine::GroupSnapshot<GameEntity>(_weapons))
        if (weapon.hasImpulse()) weapon.RemoveImpulse();
}
