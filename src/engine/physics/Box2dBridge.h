#pragma once
/// What the physics' own files share of Box2D: conversions of vectors and the way from a fixture
/// to its collider and layer. Not for use outside engine/physics.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <bit>
#include <cmath>

namespace engine::box2d_bridge {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline Collider& ColliderOf(const b2Fixture& fixture) {
    // Box2D offers the user data of a fixture only to a mutable one.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

inline int LayerOf(const b2Fixture& fixture) {
    return std::countr_zero(static_cast<unsigned>(fixture.GetFilterData().categoryBits));
}

// The turn about z of a world rotation, in radians.
inline float AngleOf(const Transform& transform) {
    const Vec3 x = transform.worldRotation() * Vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

}  // namespace engine::box2d_bridge
