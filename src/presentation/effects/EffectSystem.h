#pragma once
/// Effect requests: each Game entity with an Effect becomes a pooled effect object, from the
/// template the battle's catalogue (the Global Prefabs) gives its name, under the dungeon's root
/// (or under the view of the entity it names) in the frame it was made, and the request itself
/// ends with the frame. A template with an Effect script places itself from the request. How an effect object
/// ends is its own business; every pooled object goes back when the room is left. A request whose effect has
/// no template, or whose target has no view, shows nothing.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

namespace engine {
class Pool;
}

class EffectSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    /// Means the dungeon's root rather than an entity's view.
    static constexpr int ROOT_TARGET = -1;

    EffectSystem(Contexts& contexts, engine::Pool& pool);
    void Execute() override;
    void Cleanup() override;

private:
    GlobalContext& _global;
    GameContext& _game;
    engine::Pool& _pool;
    engine::Group<GameEntity>& _effects;
};
