#pragma once
/// A view whose object meets others in the physics world: it switches its colliders with the
/// entity's CollisionActive (and BodyActive) and sizes the round ones by its CollisionRadius. The
/// colliders are the template's; a view with none of these components keeps them as they are.

#include "presentation/views/View.h"

class BodyView : public View,
                 public ICollisionActiveListener,
                 public IBodyActiveListener,
                 public ICollisionRadiusListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;

    void OnCollisionActive(GameEntity& entity, bool value) override;
    void OnBodyActive(GameEntity& entity, bool value) override;
    void OnCollisionRadius(GameEntity& entity, float value) override;

private:
    void SwitchColliders(bool on);
};
