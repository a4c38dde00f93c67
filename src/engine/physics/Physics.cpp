#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

// The physics module itself: its Box2D world and layers, and the bodies and colliders that
// enter and leave it. The step is in PhysicsStep.cpp, contacts in PhysicsContacts.cpp and casts
// in PhysicsCasts.cpp.

namespace engine {

using namespace box2d_bridge;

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

}  // namespace engine
