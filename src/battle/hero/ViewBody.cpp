/*
 * Finds the body and physics behind a view, and gives a usable position even before the body is
 * placed.
 */
#include "battle/hero/ViewBody.h"

#include <glm/geometric.hpp>

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameContext.h"
#include "ecs/battle/IView.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ViewBody {

engine::Rigidbody* Of(const GameEntity& entity) {
    const ViewComponent* view = entity.view();
    return view != nullptr && view->value != nullptr ? view->value->Body() : nullptr;
}

engine::Physics& PhysicsOf(IView& view) {
    return view.Transform()->gameObject().world().Module<engine::Physics>();
}

engine::Vec2 Position(const GameEntity& entity, engine::Rigidbody& body, float tolerance) {
    const engine::Vec2 at = body.position();
    // No length is below 0, so a zero tolerance needs the exact comparison. A placed body that
    // really stands at the origin also yields the entity's position.
    const bool unplaced = tolerance > 0 ? glm::length(at) < tolerance : at == engine::Vec2(0.0f);
    return unplaced ? entity.position()->value : at;
}

}  // namespace ViewBody
