#include "presentation/VisibilitySystems.h"

#include "battle/run/CleanupSystems.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Transform.h"
#include "library/EnemyRecords.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/View.h"

VisibilityViewSystem::VisibilityViewSystem(Contexts& contexts, engine::Pool& pool, FilterFunc filterFunc,
                                           PrefabFunc prefabFunc)
    : engine::ReactiveSystem<GameEntity>(
          contexts.game().CreateCollector(GameMatcher::Visible(), engine::GroupEvent::AddedOrRemoved)),
      _global(contexts.global()),
      _pool(pool),
      _filter(std::move(filterFunc)),
      _prefab(std::move(prefabFunc)) {}

void VisibilityViewSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        if (entity->isVisible())
            SpawnView(*entity);
        else
            DespawnView(*entity);
    }
}

void VisibilityViewSystem::SpawnView(GameEntity& entity) {
    if (entity.hasView() || !_global.hasGame()) return;
    const std::string name = _prefab(entity);
    if (name.empty()) return;
    engine::GameObject* object = _pool.Spawn(name, _global.game()->root->gameObject());
    if (object == nullptr) return;
    View* view = object->Get<View>();
    if (view == nullptr) {
        _pool.Despawn(*object);
        return;
    }
    view->Link(entity);
    entity.AddView(static_cast<IView*>(view));
}

void VisibilityViewSystem::DespawnView(GameEntity& entity) {
    if (!entity.hasView()) return;
    ViewPool::Return(entity, &_pool);
    entity.RemoveView();
}

VisibilitySystems::VisibilitySystems(Contexts& contexts, engine::Pool& pool) : Feature("Visibility Systems") {
    using namespace BattleTemplates;
    auto kind = [&](VisibilityViewSystem::FilterFunc filter, std::string_view name) {
        Add(std::make_unique<VisibilityViewSystem>(contexts, pool, std::move(filter),
                                                   [name](const GameEntity&) { return std::string(name); }));
    };
    kind([](const GameEntity& e) { return e.hasLevel(); }, LEVEL);
    kind([](const GameEntity& e) { return e.hasPlayer(); }, PLAYER);
    kind([](const GameEntity& e) { return e.isWall(); }, WALL);
    kind([](const GameEntity& e) { return e.hasWater(); }, WATER);
    kind([](const GameEntity& e) { return e.hasWeapon(); }, WEAPON);
    Add(std::make_unique<VisibilityViewSystem>(
        contexts, pool, [](const GameEntity& e) { return e.hasEnemy(); },
        [](const GameEntity& e) { return EnemyTemplateName(*e.enemy()->data.lib); }));
    kind([](const GameEntity& e) { return e.hasBullet(); }, BULLET);
    kind([](const GameEntity& e) { return e.hasTutorialView(); }, TUTORIAL_MARK);
    kind([](const GameEntity& e) { return e.hasDoor(); }, DOOR);
    kind([](const GameEntity& e) { return e.isTrap(); }, TRAP);
    kind([](const GameEntity& e) { return e.hasAim(); }, AIM);
    kind([](const GameEntity& e) { return e.hasDrop(); }, DROP);
    kind([](const GameEntity& e) { return e.hasNpc(); }, NPC);
    kind([](const GameEntity& e) { return e.isGroundDecor(); }, GROUND_DECOR);
}
