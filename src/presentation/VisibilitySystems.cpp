/*
 * Gives entities their views and takes them back as the Visible flag comes and goes.
 * VisibilitySystems registers one reactive system per kind of entity, each with a test for the
 * kind and a function that names the template. A changed entity passes the test, is named, gets an
 * object from the pool and is linked to it. The view component on the entity is the record of what
 * it holds, and both spawning and despawning check it first.
 */
#include "presentation/VisibilitySystems.h"

#include "battle/run/CleanupSystems.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LootRecords.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Level.h"
#include "presentation/views/View.h"

// The collector listens for the flag being added and removed alike, so a single system handles
// both ends of a view's life.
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
        // The flag is read as it stands now, not as it was when the change was collected. An
        // entity that gained and lost it in between has no view and is not visible, so nothing
        // happens.
        if (entity->isVisible())
            SpawnView(*entity);
        else
            DespawnView(*entity);
    }
}

// An entity that already has a view keeps it. Should an entity match two kinds, whichever system
// runs first provides the view and the other leaves it alone.
void VisibilityViewSystem::SpawnView(GameEntity& entity) {
    if (entity.hasView() || !_global.hasGame()) return;
    const std::string name = _prefab(entity);
    if (name.empty()) return;
    engine::GameObject* object = _pool.Spawn(name, _global.game()->root->gameObject());
    if (object == nullptr) return;
    View* view = object->Get<View>();
    // An object without a View cannot be linked, and no entity would ever hand it back, so it
    // returns to the pool at once.
    if (view == nullptr) {
        _pool.Despawn(*object);
        return;
    }
    // Linking comes first, so that the component never points to a view that does not yet know its
    // entity.
    view->Link(entity);
    entity.AddView(static_cast<IView*>(view));
}

void VisibilityViewSystem::DespawnView(GameEntity& entity) {
    if (!entity.hasView()) return;
    // The object goes back while the entity still carries the view component; removing that first
    // would lose the only link to it.
    ViewPool::Return(entity, &_pool);
    entity.RemoveView();
}

namespace {

// Needs the Game component to be present; callers check hasGame before they come here.
engine::Templates& TemplatesOf(GlobalContext& global) {
    return global.game()->root->gameObject().world().templates();
}

/// One of the pieces of the dungeon's room template, else the bare one.
std::string Piece(GlobalContext& global, std::string Level::*piece, std::string_view bare) {
    // The room template is looked up at each call, so a prefab set or changed after the systems
    // were built is still followed.
    if (global.hasLevelPrefab() && global.levelPrefab()->prefab != nullptr)
        return global.levelPrefab()->prefab->*piece;
    return std::string(bare);
}

}  // namespace

std::string NamedTemplate(GlobalContext& global, const LibString& prefab, std::string_view bare) {
    // The checks run from left to right, and each one makes the next legal: the name is set, the
    // game exists, and only then are the templates asked. A drop that names an unknown template
    // thus falls back to the bare one.
    if (prefab && global.hasGame() && TemplatesOf(global).Has(*prefab)) return *prefab;
    return std::string(bare);
}

// The naming functions keep a reference to the global context, so the contexts must outlive these
// systems.
VisibilitySystems::VisibilitySystems(Contexts& contexts, engine::Pool& pool) : Feature("Visibility Systems") {
    using namespace BattleTemplates;
    GlobalContext& global = contexts.global();
    auto kind = [&](VisibilityViewSystem::FilterFunc filter, VisibilityViewSystem::PrefabFunc prefab) {
        Add(std::make_unique<VisibilityViewSystem>(contexts, pool, std::move(filter), std::move(prefab)));
    };
    // The returned function lives on after this constructor, so it copies the field pointer and
    // the name. The name is only a view of its characters, which must last as long as the system
    // does.
    auto piece = [&global](std::string Level::*field, std::string_view bare) {
        return [&global, field, bare](const GameEntity&) { return Piece(global, field, bare); };
    };
    kind([](const GameEntity& e) { return e.hasLevel(); },
         [&global](const GameEntity&) {
             if (global.hasLevelPrefab() && global.levelPrefab()->prefab != nullptr)
                 return global.levelPrefab()->prefab->gameObject().name();
             return std::string(LEVEL);
         });
    kind([](const GameEntity& e) { return e.hasPlayer(); },
         [](const GameEntity&) { return std::string(PLAYER); });
    kind([](const GameEntity& e) { return e.isWall(); }, piece(&Level::wallPrefab, WALL));
    kind([](const GameEntity& e) { return e.hasWater(); }, piece(&Level::waterPrefab, WATER));
    kind([](const GameEntity& e) { return e.hasWeapon(); },
         [](const GameEntity& e) {
             // An entity with a weapon must have its library record set, since the record is read
             // here without a test; the same goes for enemies, bullets, drops and characters
             // below.
             const LibString& prefab = e.weapon()->data.lib->prefab;
             return prefab ? WeaponTemplate(*prefab) : std::string(WEAPON);
         });
    Add(std::make_unique<VisibilityViewSystem>(
        contexts, pool, [](const GameEntity& e) { return e.hasEnemy(); },
        [](const GameEntity& e) { return EnemyTemplateName(*e.enemy()->data.lib); }));
    kind([](const GameEntity& e) { return e.hasBullet(); },
         [&global](const GameEntity& e) {
             return NamedTemplate(global, e.bullet()->data.lib->prefab, BULLET);
         });
    kind([](const GameEntity& e) { return e.hasTutorialView(); },
         [&global](const GameEntity& e) {
             return NamedTemplate(global, TutorialTemplate(e.tutorialView()->value), TUTORIAL_MARK);
         });
    kind([](const GameEntity& e) { return e.hasDoor(); }, piece(&Level::doorPrefab, DOOR));
    kind([](const GameEntity& e) { return e.isTrap(); }, piece(&Level::trapPrefab, TRAP));
    kind([](const GameEntity& e) { return e.hasAim(); }, [](const GameEntity&) { return std::string(AIM); });
    kind([](const GameEntity& e) { return e.hasDrop(); },
         [&global](const GameEntity& e) { return NamedTemplate(global, e.drop()->data.lib->prefab, DROP); });
    kind([](const GameEntity& e) { return e.hasNpc(); },
         [&global](const GameEntity& e) { return NamedTemplate(global, e.npc()->data.lib->prefab, NPC); });
    kind([](const GameEntity& e) { return e.isGroundDecor(); },
         piece(&Level::groundDecorPrefab, GROUND_DECOR));
}
