/*
 * Turns a sprite or a shadow into one quad for the batch. PlaceQuad gives a centre and two
 * directions, and a shared helper spreads the size around the pivot along them. Emit adds corners
 * without choosing a texture, so the batch must already be using the one that texture() returns.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The pivot decides how much lies on either side of the centre: size (2, 1) with pivot (0.5, 0)
// runs from (-1, 0) to (1, 1), standing on the object's position.
void EmitQuad(SpriteBatch& batch, const QuadPlacement& placement, glm::vec2 size, glm::vec2 pivot,
              glm::vec2 uvMin, glm::vec2 uvMax, Color color) {
    const glm::vec2 low = -pivot * size;
    const glm::vec2 high = (glm::vec2(1.0f) - pivot) * size;
    auto corner = [&](float x, float y) { return placement.centre + placement.right * x + placement.up * y; };
    const std::uint32_t packed = PackColor(color);
    // World y goes up while v goes down the image, so the upper corners take uvMin.y.
    batch.Quad({corner(low.x, high.y), {uvMin.x, uvMin.y}, packed},
               {corner(high.x, high.y), {uvMax.x, uvMin.y}, packed},
               {corner(high.x, low.y), {uvMax.x, uvMax.y}, packed},
               {corner(low.x, low.y), {uvMin.x, uvMax.y}, packed});
}

}  // namespace

const Texture& SpriteRenderer::texture(const Graphics& graphics) const {
    return sprite != nullptr && sprite->texture != nullptr ? *sprite->texture : graphics.whiteTexture();
}

void SpriteRenderer::Emit(SpriteBatch& batch, const CameraView& view) const {
    const QuadPlacement placement = PlaceQuad(transform(), view, faceCamera);
    const glm::vec2 uvMin = sprite != nullptr ? sprite->uvMin : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite != nullptr ? sprite->uvMax : glm::vec2(1.0f);
    EmitQuad(batch, placement, size, pivot, uvMin, uvMax, color);
}

const Texture& BlobShadow::texture(const Graphics& graphics) const {
    return graphics.softDiscTexture();
}

void BlobShadow::Emit(SpriteBatch& batch, const CameraView& view) const {
    QuadPlacement placement = PlaceQuad(transform(), view, false);
    // Only the centre moves to the floor, so the disc stays down when its object rises. Using
    // sortPoint keeps the drawn and sorted positions the same.
    placement.centre = sortPoint();
    EmitQuad(batch, placement, glm::vec2(diameter), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f),
             Color(0.0f, 0.0f, 0.0f, darkness));
}

glm::vec3 BlobShadow::sortPoint() const {
    glm::vec3 point = transform().worldPosition();
    point.z = 0.0f;
    return point;
}

}  // namespace engine
