/*
 * Turns UTF-8 text into textured quads backed by a glyph atlas. Layout and Measure both decode the
 * text, split it into lines and look characters up through Find, which rasterises a character on
 * first use and packs it into the atlas. Measuring can therefore write to the texture just as
 * laying out does.
 */
#include "engine/render/Font.h"

#include "engine/core/Loads.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int GLYPH_PADDING = 2;

std::vector<std::u32string> Lines(const std::u32string& text) {
    // There is one line from the start, so empty text still has the height of a line, and "a\n"
    // gives two lines, the second empty. Dropping '\r' makes "\r\n" a single break.
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The leading one bits of the first byte give the length of the sequence. A continuation
        // byte on its own, or a lead of 0xF8 and above, gets 0.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // This also catches a sequence cut off by the end of the text, before the loop below could
        // read past it. Just one byte is skipped, so the next one gets its own chance to be a
        // lead.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead. For E2 82 AC it is 0x0F, leaving 0x2;
        // each continuation byte then adds six bits, giving 0x82 and then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static constexpr char32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
        // LEAST is indexed by length. C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach, so it is rejected, and as decoding resumes one byte on, it yields two replacement
        // characters.
        if (!valid || code < LEAST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

Font::Font(std::unique_ptr<GlyphRasteriser> rasteriser)
    : _rasteriser(std::move(rasteriser)),
      _texture(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE)),
      _packer(PAGE_SIZE, PAGE_SIZE, GLYPH_PADDING) {
    // A new Image is all zeros, so texels that no glyph has filled are transparent.
    _texture->Update(0, 0, Image(PAGE_SIZE, PAGE_SIZE));
}

// Results are cached whether or not the font has the character, so a missing one is not rasterised
// again. The returned reference survives later insertions, since an unordered_map does not move
// its elements.
const Font::Glyph& Font::Find(char32_t character) {
    auto found = _glyphs.find(character);
    if (found != _glyphs.end()) return found->second;
    Glyph glyph;
    ++Loads::Counted().glyphs;
    if (std::optional<GlyphBitmap> bitmap = _rasteriser->Rasterise(character)) {
        glyph.left = bitmap->left;
        glyph.top = bitmap->top;
        glyph.advance = bitmap->advance;
        glyph.pixels = {bitmap->image.width, bitmap->image.height};
        // A glyph with an empty image takes no atlas room but keeps its advance, so it still moves
        // the pen.
        if (!bitmap->image.empty()) {
            if (std::optional<glm::ivec2> at = _packer.Place(glyph.pixels)) {
                _texture->Update(at->x, at->y, bitmap->image);
                glyph.drawn = true;
                // A glyph 32 pixels wide placed at x = 256 spans u from 0.25 to 0.28125.
                glyph.uvMin = glm::vec2(*at) / float(PAGE_SIZE);
                glyph.uvMax = glm::vec2(*at + glyph.pixels) / float(PAGE_SIZE);
            } else {
                // The glyph is cached undrawn with its advance intact, so it leaves a gap of the
                // right width. Nothing is ever removed from the atlas, so it stays undrawn for the
                // life of the font.
                Log::WriteOnce(LogLevel::Warning, "the glyph atlas of a font is full");
            }
        }
    }
    return _glyphs.emplace(character, glyph).first->second;
}

float Font::LineWidth(const std::u32string& line) {
    int width = 0;
    for (char32_t c : line) width += Find(c).advance;
    return static_cast<float>(width);
}

std::vector<GlyphQuad> Font::Layout(std::string_view utf8, TextAlign align) {
    const std::vector<std::u32string> lines = Lines(DecodeUtf8(utf8));
    const float em = static_cast<float>(pixelSize());
    const float skip = static_cast<float>(_rasteriser->lineSkip());
    const float ascent = static_cast<float>(_rasteriser->ascent());
    const float blockHeight = skip * static_cast<float>(lines.size());
    // The first baseline, so that the block of lines sits centred on the anchor.
    // Whole pixels, so glyphs drawn at their own size land on pixels and stay crisp.
    float baseline = std::round(blockHeight * 0.5f - ascent);
    std::vector<GlyphQuad> quads;
    for (const std::u32string& line : lines) {
        const float width = LineWidth(line);
        // Advances are whole pixels, so only the halved width needs rounding: a width of 15 starts
        // the pen at -8.
        float pen = align == TextAlign::Left     ? 0.0f
                    : align == TextAlign::Center ? std::round(-width * 0.5f)
                                                 : -width;
        for (char32_t c : line) {
            const Glyph& glyph = Find(c);
            if (glyph.drawn) {
                const glm::vec2 topLeft{pen + static_cast<float>(glyph.left),
                                        baseline + static_cast<float>(glyph.top)};
                // Image rows run downward while y grows upward, so the height is subtracted. The
                // quad's min is then its bottom left, although uvMin belongs to the top left.
                const glm::vec2 bottomRight = topLeft + glm::vec2(glyph.pixels.x, -glyph.pixels.y);
                quads.push_back({glm::vec2(topLeft.x, bottomRight.y) / em,
                                 glm::vec2(bottomRight.x, topLeft.y) / em, glyph.uvMin, glyph.uvMax});
            }
            pen += static_cast<float>(glyph.advance);
        }
        baseline -= skip;
    }
    return quads;
}

glm::vec2 Font::Measure(std::string_view utf8) {
    const std::vector<std::u32string> lines = Lines(DecodeUtf8(utf8));
    float width = 0.0f;
    // Widths add up advances, not drawn pixels, which matches how far the pen travels in Layout.
    for (const std::u32string& line : lines) width = std::max(width, LineWidth(line));
    const float em = static_cast<float>(pixelSize());
    return {width / em, static_cast<float>(_rasteriser->lineSkip()) * static_cast<float>(lines.size()) / em};
}

}  // namespace engine
