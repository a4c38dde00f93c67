#pragma once
/// The shape by which an object meets others: a circle or a box, on a layer, solid or a sensor.
/// A collider rides on the Rigidbody of its own object; an object without one holds its colliders
/// still, where its transform puts them. A collider is in the world while it is enabled on an
/// object active in the hierarchy; switching it on over another body reports an enter after the
/// next step.
///
/// Sizes are world units and ignore the transform's scale; the offset is in the object's frame.
/// Settings may change at any time; a change of size, offset or sensor flag keeps the touches a
/// collider has, so a hero who grows is not hit again by what he stands in.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace engine {

class IContactListener;
class Physics;

class Collider : public Behaviour {
public:
    const std::string& layer() const { return _layer; }
    /// A layer of Physics::layers(); an unknown one is logged and taken as "Default".
    void layer(std::string name);
    bool sensor() const { return _sensor; }
    void sensor(bool sensor);
    Vec2 offset() const { return _offset; }
    void offset(Vec2 offset);

protected:
    enum class Outline { Circle, Box };

    Collider(Outline outline, std::string layer, bool sensor, Vec2 offset);
    ~Collider() override;

    /// Gives the world the new size or offset, when the collider is in it.
    void Reshape();

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Adds the shape, at the offset, to the body with the rest of the definition.
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition) const;
    /// Writes the size and offset into a Box2D shape of the collider's outline.
    virtual void Describe(b2Shape& shape) const = 0;

    /// A behaviour of the collider's object that hears its contacts.
    struct Listening {
        Behaviour* behaviour;
        IContactListener* listener;
    };
    /// The object's contact listeners, in the order of its behaviours. An object only ever gains
    /// behaviours, so those looked through once are not looked through again.
    const std::vector<Listening>& listeners();

    Outline _outline;
    std::string _layer;
    bool _sensor;
    Vec2 _offset;
    Physics* _physics = nullptr;  // while in the world
    b2Fixture* _fixture = nullptr;
    b2Body* _ownBody = nullptr;  // the still body of a collider whose object has no Rigidbody
    std::vector<Listening> _listeners;
    std::size_t _behavioursSeen = 0;  // of the object's, by listeners()
};

struct CircleSettings {
    float radius = 0.5f;
    std::string layer = "Default";
    bool sensor = false;
    Vec2 offset{0.0f};
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(CircleSettings settings = {});

    float radius() const { return _radius; }
    void radius(float radius);

private:
    void Describe(b2Shape& shape) const override;

    float _radius;
};

struct BoxSettings {
    Vec2 size{1.0f};
    std::string layer = "Default";
    bool sensor = false;
    Vec2 offset{0.0f};
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(BoxSettings settings = {});

    /// Full width and height.
    Vec2 size() const { return _size; }
    void size(Vec2 size);

private:
    void Describe(b2Shape& shape) const override;

    Vec2 _size;
};

}  // namespace engine
