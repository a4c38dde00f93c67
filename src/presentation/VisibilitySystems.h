#pragma once
/// View spawning: an entity that carries the Visible flag gets a view of its kind from the pool,
/// placed at the origin under the dungeon's root and linked to it; one that loses the flag gives
/// its view back. VisibilitySystems holds one VisibilityViewSystem per kind of entity, in a fixed
/// order: level, player, wall, water, weapon, enemy, bullet, tutorial mark, door, trap, aim,
/// drop, npc, ground decor.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ecs/Contexts.h"
#include "ecs/Feature.h"
#include "engine/entities/ReactiveSystem.h"
#include "library/LibraryRecord.h"

namespace engine {
class Pool;
}

class VisibilityViewSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    /// Does the entity belong to this kind.
    using FilterFunc = std::function<bool(const GameEntity&)>;
    /// The name of the view template for an entity of this kind; empty: it gets none.
    using PrefabFunc = std::function<std::string(const GameEntity&)>;

    VisibilityViewSystem(Contexts& contexts, engine::Pool& pool, FilterFunc filterFunc,
                         PrefabFunc prefabFunc);

    void SpawnView(GameEntity& entity);
    void DespawnView(GameEntity& entity);

protected:
    bool Filter(GameEntity& entity) override { return _filter(entity); }
    void Execute(std::span<GameEntity* const> entities) override;

private:
    GlobalContext& _global;
    engine::Pool& _pool;
    FilterFunc _filter;
    PrefabFunc _prefab;
};

/// The template a library record's `prefab` names when there is one of that name, else the bare
/// one: how shots, drops, characters and tutorial marks find their views.
std::string NamedTemplate(GlobalContext& global, const LibString& prefab, std::string_view bare);

class VisibilitySystems final : public Feature {
public:
    VisibilitySystems(Contexts& contexts, engine::Pool& pool);
};
