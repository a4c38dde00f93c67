#pragma once
/// A sprite of the ui's sheet in its element's rectangle: stretched whole, nine-sliced (corners
/// kept, edges and middle stretched) or filled part way (a bar, a meter, a radial countdown).
/// Without a sprite it is a plain rectangle of its colour.

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial,      // clockwise from twelve o'clock about the middle
};

class UiImage final : public Graphic {
public:
    UiImage() = default;
    explicit UiImage(const UiSprite* sprite, ImageType type = ImageType::Simple, Color color = Color(1.0f))
        : sprite(sprite), type(type) {
        this->color = color;
    }

    const UiSprite* sprite = nullptr;  // borrowed from the sheet
    ImageType type = ImageType::Simple;
    /// Sliced: the sprite's borders are scaled by this (a smaller corner radius on a small button).
    float borderScale = 1.0f;
    bool fillCenter = true;  // sliced: draw the middle
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;    // 0 to 1
    bool fillReversed = false;  // from the right, the top, or anticlockwise

    void Emit(UiMesh& mesh) override;

private:
    void EmitSliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Color color) const;
    void EmitFilled(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Color color) const;
};

}  // namespace engine
