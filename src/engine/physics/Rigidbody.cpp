/*
 * Ties a scene object to its Box2D body: enabling attaches it to the world's Physics, disabling or
 * destruction detaches it. Without a body, velocity reads as zero and writes to it are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

namespace engine {

Rigidbody::~Rigidbody() {
    if (_physics) _physics->Detach(*this);
}

void Rigidbody::OnEnable() {
    world().Module<Physics>().Attach(*this);
}

void Rigidbody::OnDisable() {
    if (_physics) _physics->Detach(*this);
}

Vec2 Rigidbody::position() const {
    // Brings in a transform written since the body was last placed, which the body would not show
    // yet.
    if (_physics) _physics->Refresh(*this);
    if (_body) return {_body->GetPosition().x, _body->GetPosition().y};
    const Vec3 position = transform().worldPosition();
    return {position.x, position.y};
}

void Rigidbody::position(Vec2 position) {
    if (_physics) {
        _physics->Teleport(*this, position);
        return;
    }
    const Vec3 current = transform().worldPosition();
    transform().worldPosition({position.x, position.y, current.z});
}

void Rigidbody::MovePosition(Vec2 target) {
    // Held until the next Step, which clears it even while time stands still; a later call before
    // that replaces it.
    if (_body) _requested = target;
}

Vec2 Rigidbody::velocity() const {
    if (!_body) return Vec2(0.0f);
    return {_body->GetLinearVelocity().x, _body->GetLinearVelocity().y};
}

void Rigidbody::velocity(Vec2 velocity) {
    if (_body) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

}  // namespace engine
