#pragma once
/// Game components that identify an entity, place it in the room, give it a physical presence and
/// a view, end it, refer to other entities and time it. Angles are degrees, counter-clockwise, 0
/// facing up (+y); positions are world units on the ground plane. Entity references are ids (-1
/// for none). "In place" marks fields that their writers change without a replace, so no event.

#include <memory>
#include <vector>

#include "ecs/battle/BattleRecords.h"
#include "engine/core/Math.h"

class CameraController;
class IView;

/// Whether a bullet, enemy or NPC takes part: its view shows it, its behaviour runs.
struct ActiveComponent {
    bool value;
};

/// The aim marker over the enemy the hero aims at (unique).
struct AimComponent {
    int target;  // enemy id
};

/// Whether the hero's body is shown.
struct BodyActiveComponent {
    bool value;
};

/// A knock-back velocity, in world units per second, added to the entity's movement.
struct BounceDirectionComponent {
    engine::Vec2 value;
};

/// The camera entity, holding the battle camera rig of the dungeon scene (unique).
struct CameraComponent {
    CameraController* cameraController;
};

/// Whether the entity's collider is switched on.
struct CollisionActiveComponent {
    bool value;
};

/// Contacts that began (enter) or ended (exit) since the last clean-up; views append, the physics
/// clean-up empties both in place every frame.
struct CollisionComponent {
    std::vector<CollisionData> enter;
    std::vector<CollisionData> exit;
};

/// The hero's collider radius, in world units.
struct CollisionRadiusComponent {
    float value;
};

/// A countdown in seconds, lowered in place; what it times depends on the kind of entity.
struct DelayComponent {
    float value;
};

/// The entity is removed at the end of the frame, view returned to the pool.
struct DestroyedComponent {};

/// Direction of travel: a unit vector, or a bullet's to-point; written in place.
struct DirectionComponent {
    engine::Vec2 value;
};

/// Height above the floor of an NPC or a thrown weapon, in world units.
struct HeightComponent {
    float value;
};

/// The entity's id: its creation index, the key of the index "Id".
struct IdComponent {
    int value;
};

/// The room being played (unique): its grid, its library room and its path finder.
struct LevelComponent {
    std::shared_ptr<LevelData> data;
};

/// The id of the enemy that fired a bullet.
struct OwnerComponent {
    int value;
};

/// Position on the ground plane; enemies and weapons are moved in place by their bodies.
struct PositionComponent {
    engine::Vec2 value;
};

/// Heading in degrees.
struct RotationComponent {
    float value;
};

/// The view's scale.
struct ScaleComponent {
    engine::Vec3 value;
};

/// Movement speed in world units per second.
struct SpeedComponent {
    float value;
};

/// The id of the enemy the hero aims at, -1 for none; written in place every frame.
struct TargetComponent {
    int value;
};

/// Ids of the entities whose colliders began (enter) or ended (exit) overlapping this entity's
/// trigger since the last clean-up; emptied in place every frame.
struct TriggerComponent {
    std::vector<int> enter;
    std::vector<int> exit;
};

/// Unused by the game; kept with the catalogue.
struct TtlComponent {
    float value;
};

/// The entity's scene view, while it has one.
struct ViewComponent {
    IView* value;
};

/// The hero's facing, a unit vector; written in place every frame.
struct ViewDirectionComponent {
    engine::Vec2 value;
};

/// The entity wants a view.
struct VisibleComponent {};

/// The hero's drawn size.
struct VisualSizeComponent {
    float value;
};
