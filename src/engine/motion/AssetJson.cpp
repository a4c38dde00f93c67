/*
 * Turns JSON arrays into vectors, quaternions and colours, checking the shape before any number is
 * used. The one-argument readers fetch each number through one shared check; the readers that take
 * a member name look the member up first and stand in a default only when it is absent.
 */
#include "engine/motion/AssetJson.h"

namespace engine::AssetJson {
namespace {

float Component(const nlohmann::json& value, std::size_t count, std::size_t index) {
    // The size must match exactly, so a four-number array is refused as a Vec3 instead of losing
    // its last number.
    if (!value.is_array() || value.size() != count)
        throw nlohmann::json::type_error::create(
            302, "expected an array of " + std::to_string(count) + " numbers", &value);
    return value.at(index).get<float>();
}

}  // namespace

Vec3 ReadVec3(const nlohmann::json& value) {
    return {Component(value, 3, 0), Component(value, 3, 1), Component(value, 3, 2)};
}

Quat ReadQuat(const nlohmann::json& value) {
    // glm's constructor takes w first; the files keep the x, y, z, w order of the vector part.
    return glm::normalize(
        Quat(Component(value, 4, 3), Component(value, 4, 0), Component(value, 4, 1), Component(value, 4, 2)));
}

glm::vec4 ReadVec4(const nlohmann::json& value) {
    return {Component(value, 4, 0), Component(value, 4, 1), Component(value, 4, 2), Component(value, 4, 3)};
}

Vec3 ReadVec3(const nlohmann::json& object, const char* member, Vec3 fallback) {
    auto found = object.find(member);
    // Only absence gives the fallback; a member that is present but malformed still throws.
    return found == object.end() ? fallback : ReadVec3(*found);
}

Quat ReadQuat(const nlohmann::json& object, const char* member) {
    auto found = object.find(member);
    return found == object.end() ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : ReadQuat(*found);
}

}  // namespace engine::AssetJson
