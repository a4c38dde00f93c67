#include "engine/physics/Physics.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

// Contacts: what Box2D reports during the step is recorded as enter and exit events of pairs of
// objects and delivered to their listeners after it. Hidden corners of wall rows are let through.

namespace engine {

using namespace box2d_bridge;

namespace {

Weak<Collider> UseHandle(Collider& collider) {
    return Weak<Collider>(&collider, collider.gameObject().handle());
}

Weak<Collider> LifeHandle(Collider& collider) {
    return Weak<Collider>(&collider, collider.gameObject().lifetimeHandle());
}

}  // namespace

// A wall of separate boxes is flat, but a circle sliding along it meets the corner of each next
// box and is pushed back by it. Such a corner is hidden: another solid still box fills the space
// just beyond one of its faces. The circle then rests on that box's face, and the corner is let
// through; its report names the face that carries on, so a bounce off it is a true one.
std::optional<Vec2> Physics::HiddenCornerFace(const b2Contact& contact) const {
    // Box2D puts the polygon first in a polygon-circle contact.
    const b2Fixture& box = *contact.GetFixtureA();
    const b2Fixture& circle = *contact.GetFixtureB();
    if (box.GetType() != b2Shape::e_polygon || circle.GetType() != b2Shape::e_circle) return std::nullopt;
    if (box.GetBody()->GetType() != b2_staticBody) return std::nullopt;
    const b2Manifold& manifold = *const_cast<b2Contact&>(contact).GetManifold();
    if (manifold.type != b2Manifold::e_faceA || manifold.pointCount == 0) return std::nullopt;

    const auto& polygon = *static_cast<const b2PolygonShape*>(const_cast<b2Fixture&>(box).GetShape());
    constexpr float FACE_ALIGNMENT = 1.0f - 1e-4f;
    int corner = -1;
    for (int i = 0; i < polygon.m_count; ++i) {
        if (b2Dot(manifold.localNormal, polygon.m_normals[i]) > FACE_ALIGNMENT)
            return std::nullopt;  // on a face
        if (b2DistanceSquared(manifold.localPoint, polygon.m_vertices[i]) < b2_epsilon) corner = i;
    }
    if (corner < 0) return std::nullopt;

    constexpr float PROBE = 4.0f * b2_linearSlop;
    const b2Vec2 vertex = polygon.m_vertices[corner];
    const b2Vec2 before = polygon.m_normals[(corner + polygon.m_count - 1) % polygon.m_count];
    const b2Vec2 after = polygon.m_normals[corner];
    const int moverLayer = LayerOf(circle);
    const b2Transform& placed = box.GetBody()->GetTransform();
    // Filled beyond the face after the corner: the face before it carries on, and the other way.
    if (SolidStillAt(b2Mul(placed, vertex + PROBE * (after - before)), box, moverLayer)) {
        return FromB2(b2Mul(placed.q, before));
    }
    if (SolidStillAt(b2Mul(placed, vertex + PROBE * (before - after)), box, moverLayer)) {
        return FromB2(b2Mul(placed.q, after));
    }
    return std::nullopt;
}

bool Physics::SolidStillAt(b2Vec2 point, const b2Fixture& besides, int moverLayer) const {
    struct Probe final : b2QueryCallback {
        const Physics& physics;
        const b2Fixture& besides;
        int moverLayer;
        b2Vec2 point;
        bool found = false;
        Probe(const Physics& p, const b2Fixture& b, int layer, b2Vec2 at)
            : physics(p), besides(b), moverLayer(layer), point(at) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture == &besides || fixture->IsSensor() ||
                fixture->GetBody()->GetType() != b2_staticBody) {
                return true;
            }
            if (physics._layers.Between(LayerOf(*fixture), moverLayer) != Interaction::Solid) return true;
            found = fixture->TestPoint(point);
            return !found;
        }
    } probe(*this, besides, moverLayer, point);
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = point + b2Vec2(b2_linearSlop, b2_linearSlop);
    _b2->QueryAABB(&probe, box);
    return probe.found;
}

bool Physics::Overlapping(const b2Fixture& a, const b2Fixture& b) const {
    return a.IsSensor() || b.IsSensor() || _layers.Between(LayerOf(a), LayerOf(b)) != Interaction::Solid;
}

void Physics::Touched(b2Contact& contact) {
    const b2Fixture& fixtureA = *contact.GetFixtureA();
    const b2Fixture& fixtureB = *contact.GetFixtureB();
    Collider& a = ColliderOf(fixtureA);
    Collider& b = ColliderOf(fixtureB);
    const bool overlap = Overlapping(fixtureA, fixtureB);
    const GameObject* objectA = &a.gameObject();
    const GameObject* objectB = &b.gameObject();
    const PairKey key{std::min(objectA, objectB, std::less<>()), std::max(objectA, objectB, std::less<>()),
                      overlap};
    _touching[&contact] = key;
    if (++_pairs[key] > 1) return;  // the two objects touch already
    Event event{.enter = true,
                .overlap = overlap,
                .a = UseHandle(a),
                .b = UseHandle(b),
                .aLife = LifeHandle(a),
                .bLife = LifeHandle(b),
                .point = Vec2(0.0f),
                .normal = Vec2(0.0f)};
    if (!overlap && contact.GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        event.point = FromB2(manifold.points[0]);
        event.normal = HiddenCornerFace(contact).value_or(FromB2(manifold.normal));
    }
    _events.push_back(std::move(event));
}

void Physics::Parted(b2Contact& contact) {
    auto touch = _touching.find(&contact);
    if (touch == _touching.end()) return;
    const PairKey key = touch->second;
    _touching.erase(touch);
    auto pair = _pairs.find(key);
    if (pair == _pairs.end() || --pair->second > 0) return;
    _pairs.erase(pair);
    Collider& a = ColliderOf(*contact.GetFixtureA());
    Collider& b = ColliderOf(*contact.GetFixtureB());
    _events.push_back({.enter = false,
                       .overlap = key.overlap,
                       .a = UseHandle(a),
                       .b = UseHandle(b),
                       .aLife = LifeHandle(a),
                       .bLife = LifeHandle(b),
                       .point = Vec2(0.0f),
                       .normal = Vec2(0.0f)});
}

// Tells every enabled listener of the receiver's object, while both parties are still there.
void Physics::Tell(const Weak<Collider>& receiver, const Weak<Collider>& other, bool enter, bool overlap,
                   Vec2 point, Vec2 normal) {
    for (std::size_t i = 0;; ++i) {
        Collider* own = receiver.get();
        Collider* them = other.get();
        if (!own || !them) return;
        // Asked again each time: a listener may give the object another.
        const std::vector<Collider::Listening>& listeners = own->listeners();
        if (i >= listeners.size()) return;
        const auto [behaviour, listener] = listeners[i];
        if (!behaviour->isActiveAndEnabled()) continue;
        if (overlap) {
            enter ? listener->OnOverlapEnter(*them) : listener->OnOverlapExit(*them);
        } else {
            const ContactReport report{*own, *them, point, normal};
            enter ? listener->OnContactEnter(report) : listener->OnContactExit(report);
        }
    }
}

void Physics::Deliver() {
    // What the listeners cause (a collider switched off, say) waits for the next delivery.
    // The two lists trade places, so neither is allocated again frame after frame.
    std::swap(_delivering, _events);
    for (const Event& event : _delivering) {
        Tell(event.a, event.bLife, event.enter, event.overlap, event.point, -event.normal);
        Tell(event.b, event.aLife, event.enter, event.overlap, event.point, event.normal);
    }
    _delivering.clear();
}

}  // namespace engine
