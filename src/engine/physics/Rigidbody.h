#pragma once
/// Makes its object a body that physics moves: dynamic (pushed by solids and moved by velocity or
/// by requested moves), kinematic (moved only by velocity or requested moves) or static. The
/// colliders of the same object ride on it. There is no gravity and bodies do not spin: the game
/// turns its objects itself.
///
/// Where a body is, each frame:
/// - a move requested by MovePosition is resolved against solids in the frame's step, and wins
///   over a write to the transform in the same frame;
/// - otherwise a write to the transform (or a parent's) places the body at once;
/// - after the step a body that moved writes its transform.
/// Box2D reports nothing between a kinematic and a static body, sensors included, so things that
/// must notice walls while their transform carries them (bullets, drops) are dynamic sensors.
///
/// Bodies of objects inactive in the hierarchy are out of the world; a body put back starts at
/// rest where its transform is.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <optional>

class b2Body;

namespace engine {

class Physics;

enum class BodyKind { Dynamic, Kinematic, Static };

class Rigidbody final : public Behaviour {
public:
    explicit Rigidbody(BodyKind kind = BodyKind::Dynamic) : _kind(kind) {}
    ~Rigidbody() override;

    BodyKind kind() const { return _kind; }

    /// Where the body is; the transform's world position while it is out of the world.
    Vec2 position() const;
    /// Places the body there at once, dropping any requested move, and writes the transform.
    void position(Vec2 position);
    /// Asks for the body to go there in this frame's step, as far as solids allow. The last
    /// request of a frame counts; none is carried into the next frame, and none is taken while
    /// the body is out of the world.
    void MovePosition(Vec2 target);

    /// World units per second; zero while out of the world.
    Vec2 velocity() const;
    void velocity(Vec2 velocity);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    BodyKind _kind;
    Physics* _physics = nullptr;  // while in the world
    b2Body* _body = nullptr;
    std::optional<Vec2> _requested;
};

}  // namespace engine
