#pragma once
/// What the simulation knows of an entity's scene view. Views come from a pool: Link is called
/// right after one is taken for an entity, Unlink right before it goes back.

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class GameEntity;

class IView {
public:
    /// Binds the scene object to the entity and starts listening to its components. The binding
    /// is an entity link keyed by the view's GameObject, so what a cast hits leads to its entity.
    virtual void Link(GameEntity& entity) = 0;
    /// Stops listening and drops the binding.
    virtual void Unlink(GameEntity& entity) = 0;
    /// The view's scene transform: the parent of effects placed on it, the target of sight rays.
    virtual engine::Transform* Transform() = 0;
    /// The physics body that the simulation moves (the hero, enemies and thrown weapons); none
    /// for a view without one. Owned by the view.
    virtual engine::Rigidbody* Body() { return nullptr; }

protected:
    ~IView() = default;
};
