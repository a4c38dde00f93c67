#pragma once
/// Where a scene object is: position, rotation and scale relative to its parent, and the world
/// matrix they add up to. World units; angles in degrees. The game turns things mostly about z,
/// the axis the camera looks along, so that turn has helpers of its own.

#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>

namespace engine {

using Quat = glm::quat;
using Mat4 = glm::mat4;

class GameObject;

/// The rotation of the given degrees about z.
Quat RotationZ(float degrees);
/// Rotation from Euler degrees, applied z, then x, then y.
Quat RotationFromEuler(Vec3 degrees);
/// Euler degrees of a rotation, each in (-180, 180].
Vec3 EulerOf(Quat rotation);

/// Part of its GameObject; never made or kept apart from it.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }
    /// The parent object's transform, or null for a root.
    Transform* parent() const;

    Vec3 localPosition() const { return _position; }
    void localPosition(Vec3 position);
    Quat localRotation() const { return _rotation; }
    void localRotation(Quat rotation);
    Vec3 localScale() const { return _scale; }
    void localScale(Vec3 scale);

    Vec3 localEulerAngles() const { return EulerOf(_rotation); }
    void localEulerAngles(Vec3 degrees) { localRotation(RotationFromEuler(degrees)); }
    /// The turn about z alone; any turn about other axes is replaced.
    void localRotationZ(float degrees) { localRotation(RotationZ(degrees)); }

    Mat4 localMatrix() const;
    /// Parent's world matrix times the local matrix, computed on each call.
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    /// Moves the object so that its world position is the given one, whatever its parents.
    void worldPosition(Vec3 position);
    Quat worldRotation() const;
    void worldRotation(Quat rotation);

    /// A point of this object's space in world space, and back; the inverse needs no zero scale.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Counts the writes to this transform, so that a body can tell whether its object was moved
    /// by anyone else since it last wrote it.
    std::uint64_t revision() const { return _revision; }

private:
    GameObject& _owner;
    Vec3 _position{0.0f};
    Quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _scale{1.0f};
    std::uint64_t _revision = 0;
};

}  // namespace engine
