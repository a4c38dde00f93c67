/*
 * Keeps a collider's settings in step with its Box2D fixture. Enabling hands the collider to the
 * Physics module, which calls back CreateFixture once there is a body to ride on, and disabling
 * takes the fixture away again. Without a fixture the setters just store their value, and
 * CreateFixture reads it later. With one, they change it in place, since replacing it would end
 * its touches.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

namespace engine {

Collider::Collider(Outline outline, std::string layer, bool sensor, Vec2 offset)
    : _outline(outline), _layer(std::move(layer)), _sensor(sensor), _offset(offset) {}

Collider::~Collider() {
    // Detach clears the pointer, so a collider already switched off is not detached a second time.
    if (_physics) _physics->Detach(*this);
}

void Collider::OnEnable() {
    world().Module<Physics>().Attach(*this);
}

void Collider::OnDisable() {
    if (_physics) _physics->Detach(*this);
}

const std::vector<Collider::Listening>& Collider::listeners() {
    const GameObject& object = gameObject();
    // Resumes where the last call stopped: with 3 behaviours seen and 5 present, just indices 3
    // and 4 are cast.
    for (; _behavioursSeen < object.behaviourCount(); ++_behavioursSeen) {
        Behaviour& behaviour = object.behaviour(_behavioursSeen);
        if (auto* listener = dynamic_cast<IContactListener*>(&behaviour))
            _listeners.push_back({&behaviour, listener});
    }
    return _listeners;
}

void Collider::layer(std::string name) {
    _layer = std::move(name);
    if (!_fixture) return;
    b2Filter filter = _fixture->GetFilterData();
    // LayerIndex looks up the name stored above, so that assignment must come first. Physics sets
    // and clears _physics along with _fixture, so it is not null here.
    filter.categoryBits = static_cast<uint16>(1u << _physics->LayerIndex(*this));
    _fixture->SetFilterData(filter);
}

void Collider::sensor(bool sensor) {
    _sensor = sensor;
    if (_fixture) _fixture->SetSensor(sensor);
}

void Collider::offset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

b2Fixture* Collider::CreateFixture(b2Body& body, b2FixtureDef& definition) const {
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = _outline == Outline::Circle ? static_cast<b2Shape&>(circle) : box;
    Describe(shape);
    definition.shape = &shape;
    return body.CreateFixture(&definition);  // which copies the shape
}

void Collider::Reshape() {
    if (!_fixture) return;
    // The new shape must be in place first, because both the mass and the bounds below are worked
    // out from it.
    Describe(*_fixture->GetShape());
    b2Body& body = *_fixture->GetBody();
    body.ResetMassData();
    // Setting the body where it is refreshes its fixtures' bounds; its touches stay.
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

CircleCollider::CircleCollider(CircleSettings settings)
    : Collider(Outline::Circle, std::move(settings.layer), settings.sensor, settings.offset),
      _radius(settings.radius) {}

void CircleCollider::radius(float radius) {
    _radius = radius;
    Reshape();
}

void CircleCollider::Describe(b2Shape& shape) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_radius = _radius;
    circle.m_p.Set(offset().x, offset().y);
}

BoxCollider::BoxCollider(BoxSettings settings)
    : Collider(Outline::Box, std::move(settings.layer), settings.sensor, settings.offset),
      _size(settings.size) {}

void BoxCollider::size(Vec2 size) {
    _size = size;
    Reshape();
}

void BoxCollider::Describe(b2Shape& shape) const {
    // SetAsBox takes half extents: a size of (2, 1) at offset (0, 0.5) spans x from -1 to 1 and y
    // from 0 to 1.
    static_cast<b2PolygonShape&>(shape).SetAsBox(0.5f * _size.x, 0.5f * _size.y,
                                                 b2Vec2(offset().x, offset().y), 0.0f);
}

}  // namespace engine
