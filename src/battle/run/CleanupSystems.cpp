/*
 * Ends a frame for the Game entities by acting on the destroyed flag and emptying contact lists.
 * LevelDestroySystem has to run before DestroyCleanupSystem in a frame, so that a destroyed room
 * takes its entities along in the same cleanup. The contact lists hold entity ids for one round
 * only, so systems that read them must run before PhysicsCleanupSystem.
 */
#include "battle/run/CleanupSystems.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Transform.h"

namespace ViewPool {

void Return(GameEntity& entity, engine::Pool* pool) {
    IView* view = entity.view()->value;
    if (view == nullptr) return;
    engine::Transform* transform = view->Transform();
    // The transform is fetched before Unlink, so the despawn needs nothing more from the entity.
    // Without a pool the view is still unlinked.
    view->Unlink(entity);
    if (pool != nullptr && transform != nullptr) pool->Despawn(transform->gameObject());
}

}  // namespace ViewPool

LevelDestroySystem::LevelDestroySystem(Contexts& contexts)
    : _game(contexts.game()),
      _destroyedLevels(
          _game.GetGroup(engine::Matcher::AllOf({GameMatcher::Destroyed(), GameMatcher::Level()}))) {}

void LevelDestroySystem::Execute() {
    if (_destroyedLevels.count() == 0) return;
    // Flags the level entity again along with the rest, which changes nothing. Flagging neither
    // creates nor removes entities, so the context can be walked directly.
    for (engine::Entity* entity : _game.entities()) static_cast<GameEntity*>(entity)->isDestroyed(true);
}

PhysicsCleanupSystem::PhysicsCleanupSystem(Contexts& contexts)
    : _collisions(contexts.game().GetGroup(GameMatcher::Collision())),
      _triggers(contexts.game().GetGroup(GameMatcher::Trigger())) {}

// Emptying the lists changes no group, so the groups are walked as they stand.
void PhysicsCleanupSystem::Cleanup() {
    for (engine::Entity* entity : _collisions.entities()) {
        CollisionComponent& collision = *static_cast<GameEntity*>(entity)->collision();
        collision.enter.clear();
        collision.exit.clear();
    }
    for (engine::Entity* entity : _triggers.entities()) {
        TriggerComponent& trigger = *static_cast<GameEntity*>(entity)->trigger();
        trigger.enter.clear();
        trigger.exit.clear();
    }
}

DestroyCleanupSystem::DestroyCleanupSystem(Contexts& contexts, engine::Pool* pool)
    : _destroyed(contexts.game().GetGroup(GameMatcher::Destroyed())), _pool(pool) {}

void DestroyCleanupSystem::Cleanup() {
    bool roomGone = false;
    // Works on a snapshot because Destroy takes entities out of the group during the walk.
    for (GameEntity& entity : _destroyed.Snapshot()) {
        if (entity.hasView()) ViewPool::Return(entity, _pool);
        // Has to be asked before Destroy, while the entity still has its components.
        roomGone = roomGone || entity.hasLevel();
        entity.Destroy();
    }
    // Comes after the loop, so views are unlinked from their entities before the pool takes back
    // whatever is still out.
    if (roomGone && _pool != nullptr) _pool->DespawnAll();
}
