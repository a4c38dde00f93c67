#pragma once
/// Reading the values of the compiled asset files (models, clips, effects): vectors as [x, y, z],
/// rotations as quaternions [x, y, z, w], colours as [r, g, b, a]. Each throws
/// nlohmann::json::exception on a value of the wrong shape; the file readers turn that into their
/// error.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <glm/vec4.hpp>

namespace engine::AssetJson {

Vec3 ReadVec3(const nlohmann::json& value);
Quat ReadQuat(const nlohmann::json& value);
glm::vec4 ReadVec4(const nlohmann::json& value);
/// The member when present, else the fallback.
Vec3 ReadVec3(const nlohmann::json& object, const char* member, Vec3 fallback);
Quat ReadQuat(const nlohmann::json& object, const char* member);

}  // namespace engine::AssetJson
