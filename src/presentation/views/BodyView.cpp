/*
 * Keeps an object's colliders in step with its entity. Link subscribes to the entity's changes and
 * then applies the values already present, while Unlink removes the same three subscriptions
 * before the base view lets go.
 */
#include "presentation/views/BodyView.h"

#include "ecs/battle/GameComponents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace {

// Tests each behaviour against the Collider base, so boxes and circles switch alike. Colliders on
// child objects are not visited.
void Switch(engine::GameObject& object, bool on) {
    for (std::size_t i = 0; i < object.behaviourCount(); ++i) {
        if (auto* collider = dynamic_cast<engine::Collider*>(&object.behaviour(i))) collider->enabled(on);
    }
}

}  // namespace

void BodyView::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this));
    entity.AddBodyActiveListener(static_cast<IBodyActiveListener&>(*this));
    entity.AddCollisionRadiusListener(static_cast<ICollisionRadiusListener&>(*this));
    // A missing component counts as true, and both must be true. CollisionActive true with
    // BodyActive false starts the colliders off; with neither component they start on.
    const bool active = (!entity.hasCollisionActive() || entity.collisionActive()->value) &&
                        (!entity.hasBodyActive() || entity.bodyActive()->value);
    SwitchColliders(active);
    if (entity.hasCollisionRadius()) OnCollisionRadius(entity, entity.collisionRadius()->value);
}

void BodyView::Unlink(GameEntity& entity) {
    entity.RemoveCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this), true);
    entity.RemoveBodyActiveListener(static_cast<IBodyActiveListener&>(*this), true);
    entity.RemoveCollisionRadiusListener(static_cast<ICollisionRadiusListener&>(*this), true);
    View::Unlink(entity);
}

void BodyView::OnCollisionActive(GameEntity&, bool value) {
    SwitchColliders(value);
}

void BodyView::OnBodyActive(GameEntity&, bool value) {
    SwitchColliders(value);
}

void BodyView::OnCollisionRadius(GameEntity&, float value) {
    // An object with only a box collider keeps its size.
    if (auto* circle = gameObject().Get<engine::CircleCollider>()) circle->radius(value);
}

void BodyView::SwitchColliders(bool on) {
    Switch(gameObject(), on);
}
