#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// "Unlimited" casts reach this far: far beyond any room, short enough for Box2D's arithmetic.
constexpr float MAX_CAST_DISTANCE = 1000.0f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

Collider& ColliderOf(const b2Fixture& fixture) {
    // Box2D offers the user data of a fixture only to a mutable one.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

int LayerOf(const b2Fixture& fixture) {
    return std::countr_zero(static_cast<unsigned>(fixture.GetFilterData().categoryBits));
}

// The turn about z of a world rotation, in radians.
float AngleOf(const Transform& transform) {
    const Vec3 x = transform.worldRotation() * Vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

Weak<Collider> UseHandle(Collider& collider) {
    return Weak<Collider>(&collider, collider.gameObject().handle());
}

Weak<Collider> LifeHandle(Collider& collider) {
    return Weak<Collider>(&collider, collider.gameObject().lifetimeHandle());
}

}  // namespace

// Box2D's callbacks only record; nothing of the game runs inside a step.
class Physics::Listener final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(Physics& physics) : _physics(physics) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return _physics._layers.Between(LayerOf(*a), LayerOf(*b)) != Interaction::None;
    }
    void BeginContact(b2Contact* contact) override { _physics.Touched(*contact); }
    void EndContact(b2Contact* contact) override { _physics.Parted(*contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Solid fixtures on layers that only overlap must not push each other.
        if (_physics.Overlapping(*contact->GetFixtureA(), *contact->GetFixtureB()) ||
            _physics.HiddenCornerFace(*contact)) {
            contact->SetEnabled(false);
        }
    }

private:
    Physics& _physics;
};

Physics::Physics(World& world)
    : _world(world),
      _listener(std::make_unique<Listener>(*this)),
      _b2(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _b2->SetContactListener(_listener.get());
    _b2->SetContactFilter(_listener.get());
    // A body at rest must still notice a sensor that its transform carries into it.
    _b2->SetAllowSleeping(false);
    _stage = world.stages().Add(FrameStage::Physics, "physics step", [this] { Step(); });
}

Physics::~Physics() {
    _world.stages().Remove(_stage);
}

void Physics::layers(Layers layers) {
    _layers = std::move(layers);
    for (b2Body* body = _b2->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2Filter filter = fixture->GetFilterData();
            filter.categoryBits = static_cast<uint16>(1u << LayerIndex(ColliderOf(*fixture)));
            fixture->SetFilterData(filter);  // also finds the pairs to make or break
        }
    }
}

int Physics::LayerIndex(const Collider& collider) const {
    const int layer = _layers.Find(collider.layer());
    if (layer >= 0) return layer;
    Log::Error("'{}' has a collider on the unknown layer '{}'", collider.gameObject().name(),
               collider.layer());
    return Layers::DEFAULT;
}

// ---- Bodies and colliders entering and leaving --------------------------------------------

b2Body* Physics::MakeBody(BodyKind kind, GameObject& object, Rigidbody* rigidbody) {
    b2BodyDef definition;
    definition.type = kind == BodyKind::Dynamic     ? b2_dynamicBody
                      : kind == BodyKind::Kinematic ? b2_kinematicBody
                                                    : b2_staticBody;
    const Vec3 position = object.transform().worldPosition();
    definition.position.Set(position.x, position.y);
    definition.angle = AngleOf(object.transform());
    definition.fixedRotation = true;
    b2Body* body = _b2->CreateBody(&definition);
    _placements.push_back({.body = body, .object = &object, .rigidbody = rigidbody});
    Record(_placements.back());
    return body;
}

void Physics::FreeBody(b2Body* body) {
    std::erase_if(_placements, [&](const Placement& placement) { return placement.body == body; });
    _b2->DestroyBody(body);  // ends its touches, which become exits
}

Physics::Placement* Physics::Find(const b2Body* body) {
    auto found = std::find_if(_placements.begin(), _placements.end(),
                              [&](const Placement& placement) { return placement.body == body; });
    return found == _placements.end() ? nullptr : &*found;
}

void Physics::Attach(Collider& collider) {
    GameObject& object = collider.gameObject();
    b2Body* body = nullptr;
    if (Rigidbody* rigidbody = object.Get<Rigidbody>()) {
        if (rigidbody->_body) {
            body = rigidbody->_body;
        } else if (rigidbody->enabled() && object.activeInHierarchy()) {
            return;  // the body is about to enter, and takes its colliders along
        }
    }
    if (!body) {
        collider._ownBody = MakeBody(BodyKind::Static, object, nullptr);
        body = collider._ownBody;
    }
    b2FixtureDef definition;
    definition.friction = 0.0f;  // walls are slid along, never gripped
    definition.restitution = 0.0f;
    definition.density = 1.0f;
    definition.isSensor = collider._sensor;
    definition.filter.categoryBits = static_cast<uint16>(1u << LayerIndex(collider));
    definition.filter.maskBits = 0xFFFF;  // the matrix decides, in ShouldCollide
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider._physics = this;
    collider._fixture = collider.CreateFixture(*body, definition);
    // A round body may have kept an old turn (see PlaceFromTransform): any other shape turns it
    // with its object.
    const float angle = AngleOf(object.transform());
    if (!Round(*collider._fixture) && body->GetAngle() != angle)
        body->SetTransform(body->GetPosition(), angle);
}

void Physics::Detach(Collider& collider) {
    if (collider._fixture) {
        collider._fixture->GetBody()->DestroyFixture(collider._fixture);  // ends its touches
        collider._fixture = nullptr;
    }
    if (collider._ownBody) {
        FreeBody(collider._ownBody);
        collider._ownBody = nullptr;
    }
    collider._physics = nullptr;
}

// The colliders of the object that are live, in order.
static std::vector<Collider*> LiveColliders(GameObject& object) {
    std::vector<Collider*> colliders;
    for (std::size_t i = 0; i < object.behaviourCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.behaviour(i));
        if (collider && collider->isActiveAndEnabled()) colliders.push_back(collider);
    }
    return colliders;
}

void Physics::Attach(Rigidbody& rigidbody) {
    GameObject& object = rigidbody.gameObject();
    rigidbody._physics = this;
    rigidbody._requested.reset();
    rigidbody._body = MakeBody(rigidbody._kind, object, &rigidbody);
    for (Collider* collider : LiveColliders(object)) {
        Detach(*collider);  // from the still body it held while it had none
        Attach(*collider);
    }
}

void Physics::Detach(Rigidbody& rigidbody) {
    GameObject& object = rigidbody.gameObject();
    std::vector<Collider*> riders;
    for (std::size_t i = 0; i < object.behaviourCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.behaviour(i));
        if (collider && collider->_fixture && collider->_fixture->GetBody() == rigidbody._body) {
            Detach(*collider);
            riders.push_back(collider);
        }
    }
    FreeBody(rigidbody._body);
    rigidbody._body = nullptr;
    rigidbody._physics = nullptr;
    rigidbody._requested.reset();
    // A body switched off alone leaves its colliders standing still where they are.
    if (!object.activeInHierarchy()) return;
    for (Collider* collider : riders) {
        if (collider->isActiveAndEnabled()) Attach(*collider);
    }
}

void Physics::Teleport(Rigidbody& rigidbody, Vec2 position) {
    rigidbody._requested.reset();
    rigidbody._body->SetTransform(ToB2(position), rigidbody._body->GetAngle());
    if (Placement* placement = Find(rigidbody._body)) WriteTransform(*placement);
}

// ---- The frame's step ----------------------------------------------------------------------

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

// ---- Contacts --------------------------------------------------------------------------------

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

namespace {

// Tells every enabled listener of the receiver's object, while both parties are still there.
void Tell(const Weak<Collider>& receiver, const Weak<Collider>& other, bool enter, bool overlap, Vec2 point,
          Vec2 normal) {
    for (std::size_t i = 0;; ++i) {
        Collider* own = receiver.get();
        Collider* them = other.get();
        if (!own || !them) return;
        GameObject& object = own->gameObject();
        if (i >= object.behaviourCount()) return;
        Behaviour& behaviour = object.behaviour(i);
        auto* listener = dynamic_cast<IContactListener*>(&behaviour);
        if (!listener || !behaviour.isActiveAndEnabled()) continue;
        if (overlap) {
            enter ? listener->OnOverlapEnter(*them) : listener->OnOverlapExit(*them);
        } else {
            const ContactReport report{*own, *them, point, normal};
            enter ? listener->OnContactEnter(report) : listener->OnContactExit(report);
        }
    }
}

}  // namespace

void Physics::Deliver() {
    // What the listeners cause (a collider switched off, say) waits for the next delivery.
    const std::vector<Event> events = std::exchange(_events, {});
    for (const Event& event : events) {
        Tell(event.a, event.bLife, event.enter, event.overlap, event.point, -event.normal);
        Tell(event.b, event.aLife, event.enter, event.overlap, event.point, event.normal);
    }
}

// ---- Casts -----------------------------------------------------------------------------------

bool Physics::InMask(const b2Fixture& fixture, LayerMask mask) const {
    return mask.Has(LayerOf(fixture));
}

std::optional<CastHit> Physics::RayCast(Vec2 origin, Vec2 direction, LayerMask mask, float distance) {
    PlaceFromTransforms();
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    const Vec2 unit = direction / length;
    const float reach = std::min(distance, MAX_CAST_DISTANCE);

    struct Inside final : b2QueryCallback {
        const Physics& physics;
        LayerMask mask;
        b2Vec2 point;
        b2Fixture* found = nullptr;
        Inside(const Physics& p, LayerMask m, b2Vec2 at) : physics(p), mask(m), point(at) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (!physics.InMask(*fixture, mask) || !fixture->TestPoint(point)) return true;
            found = fixture;
            return false;
        }
    } inside(*this, mask, ToB2(origin));
    b2AABB box;
    box.lowerBound = ToB2(origin) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = ToB2(origin) + b2Vec2(b2_linearSlop, b2_linearSlop);
    _b2->QueryAABB(&inside, box);
    if (inside.found) return CastHit{&ColliderOf(*inside.found), origin, -unit, 0.0f};
    if (reach <= 0.0f) return std::nullopt;

    // Straight on the broad phase, so that colliders outside the mask are passed over before
    // the ray is tested against their shapes.
    struct Nearest final {
        const Physics& physics;
        const b2BroadPhase& broadPhase;
        LayerMask mask;
        std::optional<CastHit> hit;
        float fraction = 1.0f;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            b2Fixture& fixture = *proxy.fixture;
            b2RayCastOutput output;
            if (!physics.InMask(fixture, mask) || !fixture.RayCast(&output, input, proxy.childIndex))
                return input.maxFraction;  // as if it were not there
            const float at = output.fraction;
            if (at < fraction || !hit) {
                fraction = at;
                hit = CastHit{&ColliderOf(fixture), FromB2((1.0f - at) * input.p1 + at * input.p2),
                              FromB2(output.normal), 0.0f};
            }
            return at;
        }
    };
    const b2BroadPhase& broadPhase = _b2->GetContactManager().m_broadPhase;
    Nearest nearest{.physics = *this, .broadPhase = broadPhase, .mask = mask, .hit = std::nullopt};
    b2RayCastInput input{ToB2(origin), ToB2(origin + unit * reach), 1.0f};
    broadPhase.RayCast(&nearest, input);
    if (nearest.hit) nearest.hit->distance = nearest.fraction * reach;
    return nearest.hit;
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, LayerMask mask,
                                           float distance) {
    PlaceFromTransforms();
    const float length = glm::length(direction);
    if (!(radius > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    const Vec2 unit = length > 0.0f ? direction / length : Vec2(0.0f);
    const float reach = length > 0.0f ? std::min(distance, MAX_CAST_DISTANCE) : 0.0f;
    const Vec2 end = origin + unit * reach;

    struct Candidates final : b2QueryCallback {
        const Physics& physics;
        LayerMask mask;
        std::vector<b2Fixture*> fixtures;
        Candidates(const Physics& p, LayerMask m) : physics(p), mask(m) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (physics.InMask(*fixture, mask)) fixtures.push_back(fixture);
            return true;
        }
    } candidates(*this, mask);
    b2AABB box;
    box.lowerBound = ToB2(glm::min(origin, end) - Vec2(radius));
    box.upperBound = ToB2(glm::max(origin, end) + Vec2(radius));
    _b2->QueryAABB(&candidates, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2DistanceProxy moving;
    moving.Set(&circle, 0);
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);

    std::optional<CastHit> best;
    for (b2Fixture* fixture : candidates.fixtures) {
        b2DistanceProxy still;
        still.Set(fixture->GetShape(), 0);
        const b2Transform& placed = fixture->GetBody()->GetTransform();

        b2DistanceInput between{still, moving, placed, start, true};
        b2SimplexCache cache{};
        b2DistanceOutput separation;
        b2Distance(&separation, &cache, &between);
        if (separation.distance <= 0.0f) {
            // Starts in contact: nothing can come nearer.
            return CastHit{&ColliderOf(*fixture), FromB2(separation.pointA), -unit, 0.0f};
        }
        if (reach <= 0.0f) continue;
        b2ShapeCastInput sweep{still, moving, placed, start, ToB2(unit * reach)};
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &sweep)) continue;
        const float travelled = output.lambda * reach;
        if (best && travelled >= best->distance) continue;
        Vec2 normal = FromB2(output.normal);
        if (glm::dot(normal, unit) > 0.0f) normal = -normal;
        best = CastHit{&ColliderOf(*fixture), FromB2(output.point), normal, travelled};
    }
    return best;
}

}  // namespace engine
