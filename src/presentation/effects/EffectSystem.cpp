/*
 * Turns the frame's effect requests into pooled objects. Execute resolves each request to a
 * template name and a parent transform and spawns there, and Cleanup afterwards marks every
 * request in the same group as destroyed. A request that fails a lookup is skipped without a
 * retry, because Cleanup doesn't ask whether it was shown.
 */
#include "presentation/effects/EffectSystem.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "presentation/effects/Effect.h"
#include "services/PrefabsAsset.h"

EffectSystem::EffectSystem(Contexts& contexts, engine::Pool& pool)
    : _global(contexts.global()),
      _game(contexts.game()),
      _pool(pool),
      _effects(_game.GetGroup(GameMatcher::Effect())) {}

void EffectSystem::Execute() {
    // Requests made before these components exist are dropped rather than held back, since Cleanup
    // has no such condition.
    if (!_game.hasLevel() || !_global.hasGame() || !_global.hasPrefabs()) return;
    const PrefabsAsset* prefabs = _global.prefabs()->prefabs;
    if (prefabs == nullptr) return;
    for (GameEntity& request : _effects.Snapshot()) {
        const EffectComponent& effect = *request.effect();
        const std::string* templateName = prefabs->GetEffect(effect.effect);
        if (templateName == nullptr) continue;
        engine::GameObject& root = _global.game()->root->gameObject();
        engine::Transform* parent = &root.transform();
        if (effect.target != ROOT_TARGET) {
            const GameEntity* target = ContextsExtensions::GetEntityWithId(_game, effect.target);
            IView* view = target != nullptr && target->hasView() ? target->view()->value : nullptr;
            parent = view != nullptr ? view->Transform() : nullptr;
        }
        if (parent == nullptr) continue;
        // Spawned where it goes rather than at the parent's origin, since a particle burst is
        // emitted the moment the object wakes.
        const engine::Vec3 at{effect.pos.x, effect.pos.y, -effect.height};
        engine::GameObject* spawned = _pool.Spawn(*templateName, parent->gameObject(), at);
        if (spawned == nullptr) continue;
        if (Effect* view = spawned->Get<Effect>()) {
            view->Init(request);  // it reads where it goes and what it shows from the request
            continue;
        }
        // Spawn was given only a position, so a scriptless template has its world rotation reset
        // here (w comes first, so this is identity). Otherwise a turned parent would tilt the
        // effect.
        spawned->transform().worldRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    }
}

void EffectSystem::Cleanup() {
    // Must run after Execute, which reads its requests from this group.
    for (GameEntity& request : _effects.Snapshot()) request.isDestroyed(true);
}
