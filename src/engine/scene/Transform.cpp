#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr Vec3 X_AXIS{1.0f, 0.0f, 0.0f};
constexpr Vec3 Y_AXIS{0.0f, 1.0f, 0.0f};
constexpr Vec3 Z_AXIS{0.0f, 0.0f, 1.0f};

// Folds an angle in degrees into (-180, 180].
float Fold(float degrees) {
    float folded = std::remainder(degrees, 360.0f);
    return folded <= -180.0f ? folded + 360.0f : folded;
}

}  // namespace

Quat RotationZ(float degrees) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Z_AXIS);
}

Quat RotationFromEuler(Vec3 degrees) {
    return glm::angleAxis(degrees.y * DEG_TO_RAD, Y_AXIS) * glm::angleAxis(degrees.x * DEG_TO_RAD, X_AXIS) *
           glm::angleAxis(degrees.z * DEG_TO_RAD, Z_AXIS);
}

Vec3 EulerOf(Quat q) {
    // The inverse of RotationFromEuler: R = Ry * Rx * Rz, so the matrix element m[2][1] (row 1,
    // column 2) is -sin x.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only the sum (or difference) of y and z is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Fold(x * RAD_TO_DEG), Fold(y * RAD_TO_DEG), Fold(z * RAD_TO_DEG)};
}

Transform* Transform::parent() const {
    GameObject* parentObject = _owner.parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

void Transform::localPosition(Vec3 position) {
    _position = position;
    ++_revision;
    ++_owner.world()._placementRevision;
}

void Transform::localRotation(Quat rotation) {
    _rotation = rotation;
    ++_revision;
    ++_owner.world()._placementRevision;
}

void Transform::localScale(Vec3 scale) {
    _scale = scale;
    ++_revision;
    ++_owner.world()._placementRevision;
}

Mat4 Transform::localMatrix() const {
    Mat4 matrix = glm::translate(Mat4(1.0f), _position) * glm::mat4_cast(_rotation);
    return glm::scale(matrix, _scale);
}

Mat4 Transform::worldMatrix() const {
    const Transform* up = parent();
    return up ? up->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::worldPosition() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(_position) : _position;
}

void Transform::worldPosition(Vec3 position) {
    const Transform* up = parent();
    localPosition(up ? up->InverseTransformPoint(position) : position);
}

Quat Transform::worldRotation() const {
    const Transform* up = parent();
    return up ? up->worldRotation() * _rotation : _rotation;
}

void Transform::worldRotation(Quat rotation) {
    const Transform* up = parent();
    localRotation(up ? glm::inverse(up->worldRotation()) * rotation : rotation);
}

// Points go through scale, rotation and translation one level at a time: the same map as the
// world matrix, without building (or inverting) a 4 x 4 matrix for every position a frame moves.
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 inParent = _position + _rotation * (_scale * local);
    const Transform* up = parent();
    return up ? up->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* up = parent();
    const Vec3 inParent = up ? up->InverseTransformPoint(world) : world;
    return (glm::inverse(_rotation) * (inParent - _position)) / _scale;
}

}  // namespace engine
