#include "engine/physics/Physics.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

// The frame's step: bodies placed from written transforms, requested moves turned into motion,
// Box2D's step, and the transforms written back.

namespace engine {

using namespace box2d_bridge;

bool Physics::TransformWritten(const Placement& placement) {
    const GameObject& object = *placement.object;
    if (object.transform().revision() != placement.ownRevision || object.parent() != placement.parent)
        return true;
    std::uint64_t above = 0;
    for (const GameObject* up = object.parent(); up; up = up->parent()) above += up->transform().revision();
    return above != placement.aboveRevisions;
}

void Physics::Record(Placement& placement) {
    const GameObject& object = *placement.object;
    placement.ownRevision = object.transform().revision();
    placement.parent = object.parent();
    placement.aboveRevisions = 0;
    for (const GameObject* up = object.parent(); up; up = up->parent()) {
        placement.aboveRevisions += up->transform().revision();
    }
}

void Physics::PlaceFromTransform(Placement& placement) {
    const Transform& transform = placement.object->transform();
    const Vec3 position = transform.worldPosition();
    const b2Vec2 target(position.x, position.y);
    b2Body& body = *placement.body;
    // A circle about the body's origin fits the same at any turn: a body of such circles alone
    // keeps the turn it has, which spares the spinning shots the angle and its sine and cosine.
    const float angle = Round(body) ? body.GetAngle() : AngleOf(transform);
    if (body.GetPosition() != target || body.GetAngle() != angle) {
        LeadProxies(body, target, angle);
        body.SetTransform(target, angle);
    }
    Record(placement);
}

bool Physics::Round(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_circle &&
           static_cast<const b2CircleShape&>(*fixture.GetShape()).m_p == b2Vec2_zero;
}

bool Physics::Round(const b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!Round(*fixture)) return false;
    }
    return true;
}

// Box2D stretches the broad-phase box of a body that its step moves ahead along the way it goes,
// so one that keeps going leaves its box seldom. A placed body gets no such lead and leaves its
// box every other frame, and each time the whole tree is searched for its new pairs. Moving the
// proxies first, with the frame's travel, gives a placed body the same lead; SetTransform then
// finds them fitting. Teleports are no travel and get none.
void Physics::LeadProxies(b2Body& body, b2Vec2 target, float angle) {
    constexpr float MAX_LEAD_TRAVEL = 1.0f;  // a frame's travel at 60 units a second
    const b2Vec2 travel = target - body.GetPosition();
    if (travel.LengthSquared() > MAX_LEAD_TRAVEL * MAX_LEAD_TRAVEL) return;
    b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(_b2->GetContactManager()).m_broadPhase;
    const b2Transform placed(target, angle == body.GetAngle() ? body.GetTransform().q : b2Rot(angle));
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // A fixture's proxy starts with its box, and a struct's first member shares its address.
            const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(child));
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, placed, child);
            broadPhase.MoveProxy(proxy.proxyId, box, travel);
        }
    }
}

void Physics::WriteTransform(Placement& placement) {
    Transform& transform = placement.object->transform();
    const Vec3 current = transform.worldPosition();
    const b2Vec2 position = placement.body->GetPosition();
    if (position.x == current.x && position.y == current.y) return;  // as placed and recorded
    transform.worldPosition({position.x, position.y, current.z});
    Record(placement);
}

void Physics::PlaceFromTransformIfWritten(Placement& placement) {
    if (!TransformWritten(placement)) return;
    if (placement.rigidbody && placement.rigidbody->_requested) {
        Record(placement);  // the requested move wins
    } else {
        PlaceFromTransform(placement);
    }
}

void Physics::PlaceFromTransforms() {
    const std::uint64_t revision = _world.placementRevision();
    if (_placedAt == revision) return;
    for (Placement& placement : _placements) PlaceFromTransformIfWritten(placement);
    _placedAt = revision;
}

void Physics::Refresh(const Rigidbody& rigidbody) {
    if (Placement* placement = Find(rigidbody._body)) PlaceFromTransformIfWritten(*placement);
}

std::vector<Physics::Moved> Physics::StartRequestedMoves(float dt) {
    std::vector<Moved> moved;
    for (Placement& placement : _placements) {
        Rigidbody* rigidbody = placement.rigidbody;
        if (!rigidbody || !rigidbody->_requested) continue;
        b2Body& body = *placement.body;
        const b2Vec2 target = ToB2(*rigidbody->_requested);
        if (body.GetType() == b2_staticBody) {
            body.SetTransform(target, body.GetAngle());
            continue;
        }
        moved.push_back({&body, FromB2(body.GetLinearVelocity())});
        // The velocity that reaches the target in this step; solids take what they block.
        body.SetLinearVelocity((1.0f / dt) * (target - body.GetPosition()));
    }
    return moved;
}

void Physics::Step() {
    PlaceFromTransforms();
    const float dt = _world.time().delta();
    if (dt > 0.0f) {
        const std::vector<Moved> moved = StartRequestedMoves(dt);
        // Box2D pairs up what was placed or refiltered since the last step only at that step's end,
        // which would report it a frame late.
        const_cast<b2ContactManager&>(_b2->GetContactManager()).FindNewContacts();
        _b2->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Moved& each : moved) each.body->SetLinearVelocity(ToB2(each.velocity));
        for (Placement& placement : _placements) WriteTransform(placement);
    }
    for (Placement& placement : _placements) {
        if (placement.rigidbody) placement.rigidbody->_requested.reset();
    }
    Deliver();
}

}  // namespace engine
