/*
 * Equips scene objects with colliders and views, and registers the battle's templates group by
 * group. Round makes a moving circular body, Cell a one-unit box without a rigidbody, and Plain a
 * view that adds no collider.
 */
#include "presentation/views/BattleTemplates.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "presentation/views/BodyView.h"
#include "presentation/views/TemplateParts.h"

namespace BattleTemplates {

namespace {
constexpr float CELL = 1;
}  // namespace

void Round(engine::GameObject& root, float radius, const char* layer, bool sensor) {
    root.AddBehaviour<engine::Rigidbody>(engine::BodyKind::Dynamic);
    root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = radius, .layer = layer, .sensor = sensor});
    // The BodyView added here later resizes this circle when the entity has a CollisionRadius, so
    // the radius passed in is only a starting value.
    root.AddBehaviour<BodyView>();
}

void Cell(engine::GameObject& root, const char* layer, bool sensor) {
    root.AddBehaviour<engine::BoxCollider>(
        engine::BoxSettings{.size = {CELL, CELL}, .layer = layer, .sensor = sensor});
    root.AddBehaviour<BodyView>();
}

void Plain(engine::GameObject& root) {
    root.AddBehaviour<View>();
}

void Register(engine::Templates& templates) {
    RegisterActors(templates);
    RegisterLevel(templates);
    RegisterThings(templates);
}

}  // namespace BattleTemplates
