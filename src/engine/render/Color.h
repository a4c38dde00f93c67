#pragma once
/// Colours: linear RGBA floats, 0 to 1 (r, g, b, a).

#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

using Color = glm::vec4;

/// A colour from 0xRRGGBBAA.
constexpr Color ColorFromHex(std::uint32_t rgba) {
    return Color(float((rgba >> 24) & 0xFF) / 255.0f, float((rgba >> 16) & 0xFF) / 255.0f,
                 float((rgba >> 8) & 0xFF) / 255.0f, float(rgba & 0xFF) / 255.0f);
}

/// One channel in bytes, rounded and clamped.
std::uint8_t ChannelByte(float channel);

}  // namespace engine
