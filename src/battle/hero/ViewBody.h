#pragma once
/// The physics behind an entity's view: its body, where the body stands, and the physics module
/// of the view's world, in which the simulation casts its rays.

#include "engine/core/Math.h"

class GameEntity;
class IView;

namespace engine {
class Physics;
class Rigidbody;
}  // namespace engine

namespace ViewBody {

/// The body of the entity's view; none when the entity has no view or its view no body.
engine::Rigidbody* Of(const GameEntity& entity);

/// The physics of the world the view lives in.
engine::Physics& PhysicsOf(IView& view);

/// Where the body stands. A body not yet placed reads as the origin; then the entity's `Position`
/// stands in. `tolerance` is how near the origin counts as the origin (0: exactly there).
engine::Vec2 Position(const GameEntity& entity, engine::Rigidbody& body, float tolerance);

/// How near the origin the hero's and the weapons' bodies count as unplaced: the engine's
/// vector equality.
inline constexpr float UNPLACED_TOLERANCE = 0.00001f;

}  // namespace ViewBody
