/*
 * Advances each enemy shot once a frame: first its phase timer, then its scale, then homing, and
 * last its movement. The order matters, since the scale goal depends on the phase and time left
 * that were just updated, and the move uses the direction homing has just turned. A bullet ends by
 * being marked destroyed, when its active time runs out, its point is reached, its shooter is gone
 * or its bounces are used up. The mark does not stop the frame's later steps, which still run on
 * that entity.
 */
#include "battle/combat/BulletSystem.h"

#include <glm/geometric.hpp>

#include "battle/combat/EffectRequests.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/EnemyRecords.h"

namespace {

constexpr float SHRINK_TIME = 0.2f;       // seconds before a bullet expires
constexpr float SCALE_SPEED = 10;         // scale units per second while growing in or shrinking out
constexpr float SPIN_SPEED = 200;         // degrees per second while moving
constexpr float ARRIVAL_DISTANCE = 0.1f;  // a TO_POINT bullet this close to its point is spent
constexpr float WALL_SPLASH_HEIGHT = 0.9f;

const LibBullet& Lib(const GameEntity& bullet) {
    return *bullet.bullet()->data.lib;
}

void Spin(GameEntity& bullet, float dt) {
    bullet.ReplaceRotation(bullet.rotation()->value + SPIN_SPEED * dt);
}

}  // namespace

BulletSystem::BulletSystem(Contexts& contexts, const CombatServices& services)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _services(services),
      _bullets(_game.GetGroup(GameMatcher::Bullet())) {}

void BulletSystem::Execute() {
    // Leaving early also avoids the player state lookups below, which are dereferenced without a
    // check and so need a run in progress whenever bullets exist.
    if (!_game.hasLevel() || _bullets.count() == 0) return;
    const float dt = _global.time()->delta;
    // Nothing a bullet does changes these before the next frame, so they are read once.
    const Pace pace{.timeScale = _global.timeScale()->value,
                    .dt = dt,
                    .speedFactor = SpeedFactor(),
                    .bulletSpeed = _progress.playerStateEntity()->enemyBulletSpeedStat()->current};
    for (GameEntity& bullet : _bullets.Snapshot()) {
        AdvancePhase(bullet, dt);
        EaseScale(bullet, dt);
        if (Lib(bullet).playerHoming) TurnTowardHero(bullet, dt);
        Move(bullet, pace);
    }
}

void BulletSystem::AdvancePhase(GameEntity& bullet, float dt) {
    DelayComponent& delay = *bullet.delay();
    delay.value -= dt;
    if (delay.value > 0) return;
    // Running out while already active means the second phase is over. Running out while inactive
    // only starts it, so every bullet passes here twice unless it was created active.
    if (bullet.active()->value) {
        bullet.isDestroyed(true);
        return;
    }
    // Delay is at or below 0 here, so the frame's overshoot lengthens the active time (by less than
    // a frame) rather than shortening it.
    const float activeTime = Lib(bullet).activeTime - delay.value;
    bullet.ReplaceActive(true);
    bullet.ReplaceDelay(activeTime);
}

void BulletSystem::EaseScale(GameEntity& bullet, float dt) {
    // Inactive bullets always aim for full size, active ones only while more than SHRINK_TIME is
    // left: at a Delay of 0.25 the goal is the prefab scale, at 0.2 it is zero.
    const bool shown = !bullet.active()->value || bullet.delay()->value > SHRINK_TIME;
    const engine::Vec3 goal = Lib(bullet).prefabScale * (shown ? 1.f : 0.f);
    bullet.ReplaceScale(engine::MoveTowards(bullet.scale()->value, goal, SCALE_SPEED * dt));
}

void BulletSystem::TurnTowardHero(GameEntity& bullet, float dt) {
    const GameEntity* hero = _game.playerEntity();
    if (hero == nullptr) return;
    engine::Vec2& direction = bullet.direction()->value;
    const float toHero =
        engine::Heading(engine::UnitOrZero(hero->position()->value - bullet.position()->value));
    const float heading =
        engine::MoveTowardsAngle(engine::Heading(direction), toHero, Lib(bullet).homingSpeed * dt);
    direction = engine::HeadingVector(heading);
}

// The hero's boost slows enemy bullets.
float BulletSystem::SpeedFactor() {
    ProgressEntity& pse = *_progress.playerStateEntity();
    if (!UpgradeExtensions::UpgradeLogicActive(pse, UpgradeLogicType::BOOST)) return 1;
    // With a bulletSpeed stat of 0.4 and a boost of 0.5 the factor is 1 - 0.2 = 0.8.
    return 1 - pse.boostStat()->bulletSpeed * _progress.boost()->value;
}

void BulletSystem::Move(GameEntity& bullet, const Pace& pace) {
    const float dt = pace.dt;
    // The distance covered this frame. Only this takes the time scale and the speed factors;
    // phase, scale, homing and spin run on dt alone.
    const float step = bullet.speed()->value * pace.timeScale * dt * pace.speedFactor * pace.bulletSpeed;
    switch (Lib(bullet).moveType) {
        case BulletMoveType::BIND:
            FollowShooter(bullet);
            break;
        case BulletMoveType::TO_POINT:
            MoveToPoint(bullet, step, dt);
            break;
        case BulletMoveType::DIRECTION:
            MoveStraight(bullet, step, dt);
            break;
        case BulletMoveType::ZONE:
            break;
    }
}

void BulletSystem::FollowShooter(GameEntity& bullet) {
    // The bullet holds its shooter's id, not a pointer, so the lookup is repeated each frame and a
    // shooter that no longer exists ends the bullet.
    const GameEntity* shooter = ContextsExtensions::GetEntityWithId(_game, bullet.owner()->value);
    if (shooter == nullptr) {
        bullet.isDestroyed(true);
        return;
    }
    bullet.ReplacePosition(shooter->position()->value);
    bullet.ReplaceRotation(shooter->rotation()->value);
}

void BulletSystem::MoveToPoint(GameEntity& bullet, float step, float dt) {
    const engine::Vec2 from = bullet.position()->value;
    // For this kind Direction holds the target point, not a vector, so the heading is worked out
    // anew from the current position.
    const engine::Vec2 point = bullet.direction()->value;
    const engine::Vec2 to = from + engine::UnitOrZero(point - from) * step;
    bullet.ReplacePosition(to);
    Spin(bullet, dt);
    // Measured after the step: from 0.45 away, a step of 0.4 leaves 0.05 and the bullet is spent,
    // whatever active time remains.
    if (glm::distance(to, point) <= ARRIVAL_DISTANCE) bullet.isDestroyed(true);
}

// Anything but the hero or a thrown weapon in the trigger list is a wall: one bounce a frame,
// however many walls were touched.
void BulletSystem::MoveStraight(GameEntity& bullet, float step, float dt) {
    const engine::Vec2 from = bullet.position()->value;
    engine::Vec2& direction = bullet.direction()->value;
    bool wall = false;
    for (int id : bullet.trigger()->enter) {
        // An id in the list may belong to an entity that is already gone; such a touch is ignored
        // and does not count as a wall.
        const GameEntity* other = ContextsExtensions::GetEntityWithId(_game, id);
        if (other != nullptr && !other->hasPlayer() && !other->hasWeapon()) wall = true;
    }
    if (wall) {
        // The bounce is paid before the test below, so a count of 2 survives two walls and ends on
        // the third, and a count of 0 ends on the first. It is paid even when the ray finds no
        // normal and the direction stays as it was.
        --bullet.bounce()->value;
        if (std::optional<engine::Vec2> normal = _services.WallNormal(from, direction))
            direction = glm::reflect(direction, *normal);
        if (bullet.bounce()->value < 0) {
            bullet.isDestroyed(true);
            EffectRequests::Request(_game, EffectRequests::HIT_SPLASH, bullet.position()->value,
                                    WALL_SPLASH_HEIGHT);
        }
    }
    bullet.ReplacePosition(from + direction * step);
    Spin(bullet, dt);
}
