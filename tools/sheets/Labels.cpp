/*
 * Writes a line of text into an image on the CPU, rasterising each character and blending it over
 * the pixels. A first pass over the text gathers glyphs and their total width, which the second
 * needs to centre the line.
 */
#include "sheets/Labels.h"

#include "engine/core/Math.h"

#include <glm/common.hpp>
#include "engine/platform/TtfGlyphs.h"

#include <optional>
#include <vector>

namespace sheets {

std::unique_ptr<Labels> Labels::Open(const std::filesystem::path& font, int pixelSize) {
    std::unique_ptr<engine::TtfGlyphs> glyphs = engine::TtfGlyphs::Open(font, pixelSize);
    if (!glyphs) return nullptr;
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<Labels>(new Labels(std::move(glyphs)));
}

Labels::Labels(std::unique_ptr<engine::TtfGlyphs> glyphs) : _glyphs(std::move(glyphs)) {}

// Defined here because the header only forward-declares TtfGlyphs, and unique_ptr needs the whole
// type to delete it.
Labels::~Labels() = default;

void Labels::Write(engine::Image& image, std::string_view text, int x, int y, engine::Color color) const {
    std::vector<engine::GlyphBitmap> glyphs;
    int width = 0;
    for (char c : text) {  // names are plain ASCII
        // A character without a glyph is skipped and takes no width.
        if (std::optional<engine::GlyphBitmap> glyph = _glyphs->Rasterise(static_cast<unsigned char>(c))) {
            width += glyph->advance;
            glyphs.push_back(std::move(*glyph));
        }
    }
    // A width of 41 at x 100 starts the pen at 80.
    int pen = x - width / 2;
    const int baseline = y + _glyphs->ascent();
    for (const engine::GlyphBitmap& glyph : glyphs) {
        for (int gy = 0; gy < glyph.image.height; ++gy)
            for (int gx = 0; gx < glyph.image.width; ++gx) {
                const int px = pen + glyph.left + gx, py = baseline - glyph.top + gy;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                // Half coverage with an opaque colour mixes the two evenly.
                const float coverage = glyph.image.Pixel(gx, gy).a * color.a;
                const engine::Color under = image.Pixel(px, py);
                image.SetPixel(px, py,
                               engine::Color(glm::mix(glm::vec3(under), glm::vec3(color), coverage), 1.0f));
            }
        pen += glyph.advance;
    }
}

}  // namespace sheets
