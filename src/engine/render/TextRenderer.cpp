/*
 * Lays text out through the font and adds one quad per glyph, all in the plane that PlaceQuad
 * gives and in a single packed colour.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

const Texture& TextRenderer::texture(const Graphics& graphics) const {
    return font != nullptr ? font->texture() : graphics.whiteTexture();
}

void TextRenderer::Emit(SpriteBatch& batch, const CameraView& view) const {
    // Leaves before the layout work when nothing would be seen.
    if (font == nullptr || text.empty() || color.a <= 0.0f) return;
    const QuadPlacement placement = PlaceQuad(transform(), view, faceCamera);
    const std::uint32_t packed = PackColor(color);
    // Layout positions are in ems, so size scales them to world units: at size 0.5, a corner at
    // (1, 0.8) lies 0.5 right and 0.4 up.
    auto corner = [&](float x, float y) {
        return placement.centre + (placement.right * x + placement.up * y) * size;
    };
    for (const GlyphQuad& glyph : font->Layout(text, align)) {
        batch.Quad({corner(glyph.min.x, glyph.max.y), {glyph.uvMin.x, glyph.uvMin.y}, packed},
                   {corner(glyph.max.x, glyph.max.y), {glyph.uvMax.x, glyph.uvMin.y}, packed},
                   {corner(glyph.max.x, glyph.min.y), {glyph.uvMax.x, glyph.uvMax.y}, packed},
                   {corner(glyph.min.x, glyph.min.y), {glyph.uvMin.x, glyph.uvMax.y}, packed});
    }
}

}  // namespace engine
