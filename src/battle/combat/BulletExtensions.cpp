/*
 * Assembles an enemy shot as one entity with all the components BulletSystem works on, and
 * requests a separate flight effect when the record names one.
 */
#include "battle/combat/BulletExtensions.h"

#include "battle/combat/EffectRequests.h"
#include "ecs/battle/GameComponents.h"
#include "library/EnemyRecords.h"

namespace {
constexpr float FLIGHT_EFFECT_HEIGHT = 0;
}

GameEntity& BulletExtensions::CreateBullet(GameContext& context, GameEntity& owner,
                                           const LibBullet& libBullet, engine::Vec2 pos, engine::Vec2 to) {
    if (libBullet.visualEffect && !libBullet.visualEffect->empty()) {
        EffectRequests::Request(context, *libBullet.visualEffect, pos, FLIGHT_EFFECT_HEIGHT)
            .AddEffectBulletMove(libBullet.activateDelay, to - pos);
    }
    const bool delayed = libBullet.activateDelay > 0;
    const bool straight = libBullet.moveType == BulletMoveType::DIRECTION;
    GameEntity& bullet = context.CreateEntity();
    bullet.AddBullet(BulletData{&libBullet});
    bullet.isVisible(true);
    // A shot aimed at its own starting point gets a zero vector here, so a DIRECTION bullet that
    // does not home stays where it is until it expires.
    bullet.AddDirection(straight ? engine::UnitOrZero(to - pos) : to);
    bullet.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    bullet.AddTrigger(std::vector<int>{}, std::vector<int>{});
    bullet.AddPosition(libBullet.moveType == BulletMoveType::ZONE ? to : pos);
    bullet.AddRotation(0.f);
    bullet.AddAttack(libBullet.attack);
    bullet.AddSpeed(libBullet.speed);
    bullet.AddOwner(owner.id()->value);
    // Delay times whichever phase comes first: the activation delay if there is one, otherwise the
    // active time at once. A delay of 0.5 leaves Active false until BulletSystem has counted that
    // half second down.
    bullet.AddDelay(delayed ? libBullet.activateDelay : libBullet.activeTime);
    bullet.AddActive(!delayed);
    // Starts at nothing because EaseScale grows it from here to the prefab scale.
    bullet.AddScale(engine::Vec3(0, 0, 0));
    bullet.AddBounce(libBullet.bounce);
    return bullet;
}
