/*
 * Stores an image as rows of four-byte RGBA pixels and converts them to and from float colours.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

std::uint8_t ChannelByte(float channel) {
    // Clamping comes before the narrowing, so 1.7 becomes 255 instead of wrapping round; 0.5
    // rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Image::Image(int width, int height)
    : width(width),
      height(height),
      rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Color Image::Pixel(int x, int y) const {
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Coordinates are not
    // checked, so the caller must keep them inside the image.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    auto channel = [&](std::size_t i) { return static_cast<float>(rgba[at + i]) / 255.0f; };
    return Color(channel(0), channel(1), channel(2), channel(3));
}

void Image::SetPixel(int x, int y, Color color) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    for (int c = 0; c < 4; ++c) rgba[at + static_cast<std::size_t>(c)] = ChannelByte(color[c]);
}

}  // namespace engine
