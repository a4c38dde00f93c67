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

/// The room's exit: its closed wall (a child linked to the door entity) gives way once the door
/// is active, opening the way to the trigger beyond it.
class DoorView final : public BodyView, public IDoorActiveListener {
public:
    static constexpr std::string_view WALL_CHILD = "Wall";

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnDoorActive(GameEntity& entity) override;

private:
    void CloseWall(bool closed);
};
