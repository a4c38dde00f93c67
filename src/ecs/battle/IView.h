#pragma once
/// What the simulation knows of an entity's scene view. Views come from a pool: Link is called
/// right after one is taken for an entity, Unlink right before it goes back.

namespace engine {
class Transform;
}

class GameEntity;

class IView {
public:
    /// Binds the scene object to the entity and starts listening to its components.
    virtual void Link(GameEntity& entity) = 0;
    /// Stops listening and drops the binding.
    virtual void Unlink(GameEntity& entity) = 0;
    /// The view's scene transform: the parent of effects placed on it, the target of sight rays.
    virtual engine::Transform* Transform() = 0;

protected:
    ~IView() = default;
};
