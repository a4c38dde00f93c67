#pragma once
/// Text in the world, such as the numbers that float up from a hit: a line or a few lines of a
/// font, centred on its object and turned to face the camera unless asked to lie in its plane.

#include "engine/render/BatchedRenderer.h"
#include "engine/render/Font.h"

#include <string>

namespace engine {

class TextRenderer final : public BatchedRenderer {
public:
    TextRenderer() = default;
    TextRenderer(Font* font, std::string text, float size, Color color = Color(1.0f))
        : font(font), text(std::move(text)), size(size), color(color) {}

    Font* font = nullptr;  // borrowed; draws nothing when null
    std::string text;      // UTF-8
    float size = 1.0f;     // the height of an em, world units
    Color color{1.0f};
    TextAlign align = TextAlign::Center;
    bool faceCamera = true;

    const Texture& texture(const Graphics& graphics) const override;
    void Emit(SpriteBatch& batch, const CameraView& view) const override;
};

}  // namespace engine
