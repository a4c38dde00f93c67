#pragma once
/// Draws a sprite as a quad at its object, of the given size in world units, lying in the object's
/// x-y plane (on the floor, for a room seen from above) or turned to face the camera.

#include "engine/render/BatchedRenderer.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>

namespace engine {

class SpriteRenderer final : public BatchedRenderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const Sprite* sprite, glm::vec2 size, Color color = Color(1.0f))
        : sprite(sprite), size(size), color(color) {}

    const Sprite* sprite = nullptr;  // borrowed; a plain rectangle of the colour when null
    glm::vec2 size{1.0f};            // world units
    Color color{1.0f};
    glm::vec2 pivot{0.5f};  // the point of the sprite at the object, 0 to 1 from bottom left
    bool faceCamera = false;

    const Texture& texture(const Graphics& graphics) const override;
    void Emit(SpriteBatch& batch, const CameraView& view) const override;
};

/// A soft dark disc under a model, so it stands on the floor. Its size is the disc's diameter.
class BlobShadow final : public BatchedRenderer {
public:
    explicit BlobShadow(float diameter = 1.0f, float darkness = 0.45f)
        : diameter(diameter), darkness(darkness) {
        sortingOrder = SORTING_ORDER;
    }
    static constexpr int SORTING_ORDER = -100;  // under everything else that lies on the floor

    float diameter;
    float darkness;  // the alpha at its centre

    const Texture& texture(const Graphics& graphics) const override;
    void Emit(SpriteBatch& batch, const CameraView& view) const override;
    /// On the floor below its object, whatever the object's height.
    glm::vec3 sortPoint() const override;
};

}  // namespace engine
