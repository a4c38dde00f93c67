#pragma once
/// Text: a font's glyphs drawn on demand into an atlas of its own, and laid out into quads for
/// world text and the ui. Rasterising glyphs needs a library the render layer does not include,
/// so the platform implements GlyphRasteriser and hands one in for each font and pixel size.

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// One glyph as the rasteriser draws it: white, its coverage in alpha.
struct GlyphBitmap {
    Image image;
    int left = 0;     // pixels from the pen to the image's left edge
    int top = 0;      // pixels from the baseline up to the image's top row
    int advance = 0;  // pixels the pen moves on
};

class GlyphRasteriser {
public:
    virtual ~GlyphRasteriser() = default;
    /// None when the font has no glyph for the character.
    virtual std::optional<GlyphBitmap> Rasterise(char32_t character) = 0;
    virtual int pixelSize() const = 0;
    virtual int ascent() const = 0;    // pixels above the baseline
    virtual int lineSkip() const = 0;  // pixels from one baseline to the next
};

enum class TextAlign { Left, Center, Right };

/// A glyph's quad, relative to the text's anchor, in units of the font's pixel size (an em is 1);
/// y grows upward.
struct GlyphQuad {
    glm::vec2 min;    // bottom left
    glm::vec2 max;    // top right
    glm::vec2 uvMin;  // texture coordinates of the top left
    glm::vec2 uvMax;
};

/// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);

class Font final {
public:
    static constexpr int PAGE_SIZE = 1024;  // pixels a side of the glyph atlas

    explicit Font(std::unique_ptr<GlyphRasteriser> rasteriser);

    /// The quads of a text, lines split at '\n', each line aligned about the anchor; the block of
    /// lines is centred on it vertically. Characters the font lacks take no room.
    std::vector<GlyphQuad> Layout(std::string_view utf8, TextAlign align = TextAlign::Center);
    /// Width and height of the laid-out text, in ems.
    glm::vec2 Measure(std::string_view utf8);

    const Texture& texture() const { return *_texture; }
    int pixelSize() const { return _rasteriser->pixelSize(); }

private:
    struct Glyph {
        bool drawn = false;  // false: the font has no such glyph
        glm::ivec2 pixels{0};
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        int left = 0, top = 0, advance = 0;
    };
    const Glyph& Find(char32_t character);
    float LineWidth(const std::u32string& line);

    std::unique_ptr<GlyphRasteriser> _rasteriser;
    std::unique_ptr<Texture> _texture;
    ShelfPacker _packer;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
