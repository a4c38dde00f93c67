#pragma once
/// The base of every entity view: a pooled scene object bound to one Game entity at a time. It
/// follows the entity's Position, Rotation and Scale through their change events, and it is the
/// bridge by which physics reaches the simulation: each contact or overlap reported on the view's
/// object is appended to its entity's Collision or Trigger lists, which the systems read in the
/// next frame and the clean-up empties at its end.
///
/// Subclasses call the base Link first and the base Unlink last, and may override the three
/// handlers; the base applies the entity's present values through them.

#include "ecs/battle/GameListeners.h"
#include "ecs/battle/IView.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class View : public engine::Behaviour,
             public IView,
             public engine::IContactListener,
             public IPositionListener,
             public IRotationListener,
             public IScaleListener {
public:
    engine::Transform* Transform() final { return _transform; }
    engine::Rigidbody* Body() override;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;

    void OnPosition(GameEntity& entity, engine::Vec2 value) override;
    void OnRotation(GameEntity& entity, float value) override;
    void OnScale(GameEntity& entity, engine::Vec3 value) override;

    void OnContactEnter(const engine::ContactReport& report) override;
    void OnContactExit(const engine::ContactReport& report) override;
    void OnOverlapEnter(engine::Collider& other) override;
    void OnOverlapExit(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    /// The own entity and the other party's, when both are bound.
    GameEntity* OwnEntity() const;
    static CollisionData Record(const GameEntity& other);

    engine::GameObject* _gameObject = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Vec3 _position{0.f};
};
