#pragma once
/// The end of a frame for the Game entities: LevelDestroySystem spreads the destruction of the
/// room to everything in it, PhysicsCleanupSystem empties the contact lists that the views filled
/// (in place, so no list is allocated per frame), and DestroyCleanupSystem removes the entities
/// marked destroyed, returning their views to the pool — and every pooled object when the room
/// went.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

namespace engine {
class Pool;
}

class LevelDestroySystem final : public engine::IExecuteSystem {
public:
    explicit LevelDestroySystem(Contexts& contexts);
    void Execute() override;

private:
    GameContext& _game;
    engine::Group<GameEntity>& _destroyedLevels;
};

class PhysicsCleanupSystem final : public engine::ICleanupSystem {
public:
    explicit PhysicsCleanupSystem(Contexts& contexts);
    void Cleanup() override;

private:
    engine::Group<GameEntity>& _collisions;
    engine::Group<GameEntity>& _triggers;
};

class DestroyCleanupSystem final : public engine::ICleanupSystem {
public:
    /// `pool` is where views go back; none when nothing has views (a run without a scene).
    DestroyCleanupSystem(Contexts& contexts, engine::Pool* pool);
    void Cleanup() override;

private:
    engine::Group<GameEntity>& _destroyed;
    engine::Pool* _pool;
};

namespace ViewPool {
/// Unlinks the entity's view and returns its object to the pool at once.
void Return(GameEntity& entity, engine::Pool* pool);
}  // namespace ViewPool
