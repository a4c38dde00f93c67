#pragma once
/// Image files through SDL_image: PNG and SVG decoding for the render layer, and writing the
/// screen to PNG for screenshots.

#include "engine/render/Image.h"

#include <filesystem>
#include <string>

namespace engine {

class SdlImageDecoder final : public ImageDecoder {
public:
    std::optional<Image> DecodePng(std::string_view bytes) override;
    std::optional<Image> DecodeSvg(std::string_view bytes, int width, int height) override;
};

/// Writes the image as PNG; false, with the reason in error, when it could not.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
