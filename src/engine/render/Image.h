#pragma once
/// Pixels in memory, and the decoder that turns image files into them. Decoding needs a library
/// the render layer does not include, so the platform layer implements ImageDecoder and hands it in.

#include "engine/render/Color.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// 8-bit RGBA, rows from the top, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int width, int height);
    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) from the top left; the caller keeps inside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// A PNG at its own size.
    virtual std::optional<Image> DecodePng(std::string_view bytes) = 0;
    /// An SVG rasterised to the given size in pixels, so icons stay sharp at any screen density.
    virtual std::optional<Image> DecodeSvg(std::string_view bytes, int width, int height) = 0;
};

}  // namespace engine
