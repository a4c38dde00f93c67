/*
 * Turns the effect requests in the game context into pooled objects. Execute spawns the named
 * template under the dungeon's root or under the target's view and places it from the request;
 * Cleanup then flags the requests as destroyed, so it has to come after Execute. A request that
 * cannot be shown is passed over without a sign and flagged like the rest.
 */
#include "presentation/EffectSystem.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

EffectSystem::EffectSystem(Contexts& contexts, engine::Pool& pool)
    : _global(contexts.global()),
      _game(contexts.game()),
      _pool(pool),
      _effects(_game.GetGroup(GameMatcher::Effect())) {}

void EffectSystem::Execute() {
    if (!_game.hasLevel() || !_global.hasGame()) return;
    for (GameEntity& request : _effects.Snapshot()) {
        const EffectComponent& effect = *request.effect();
        engine::GameObject& root = _global.game()->root->gameObject();
        if (!root.world().templates().Has(effect.effect)) continue;
        engine::Transform* parent = &root.transform();
        if (effect.target != ROOT_TARGET) {
            const GameEntity* target = ContextsExtensions::GetEntityWithId(_game, effect.target);
            // A target that is gone or has no view leaves the parent null, which drops the effect
            // instead of showing it at the root.
            IView* view = target != nullptr && target->hasView() ? target->view()->value : nullptr;
            parent = view != nullptr ? view->Transform() : nullptr;
        }
        if (parent == nullptr) continue;
        engine::GameObject* spawned = _pool.Spawn(effect.effect, parent->gameObject());
        if (spawned == nullptr) continue;
        // The effects' own views, which place themselves from the request, come with their looks.
        spawned->transform().localPosition({effect.pos.x, effect.pos.y, -effect.height});
        // Set in world space, so a turned parent does not turn the effect with it.
        spawned->transform().worldRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    }
}

void EffectSystem::Cleanup() {
    for (GameEntity& request : _effects.Snapshot()) request.isDestroyed(true);
}
