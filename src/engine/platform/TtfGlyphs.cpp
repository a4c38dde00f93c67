/*
 * Draws single characters of a font file as white bitmaps whose alpha holds the shape, cropped to
 * the pixels they cover. Open starts the library and loads the font, Rasterise measures, draws and
 * crops one character, and OpenFont wraps the result in a Font. Each open object holds one count
 * on the library, given back in its destructor.
 */
#include "engine/platform/TtfGlyphs.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

std::unique_ptr<TtfGlyphs> TtfGlyphs::Open(const std::filesystem::path& file, int pixelSize) {
    if (TTF_Init() != 0) {
        Log::Error("glyphs cannot be drawn: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error("font {} cannot be opened: {}", file.string(), TTF_GetError());
        // Gives back the count taken by TTF_Init above, since no object exists to do it later.
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<TtfGlyphs>(new TtfGlyphs(font, pixelSize));
}

TtfGlyphs::~TtfGlyphs() {
    // The font is closed while the library still runs.
    TTF_CloseFont(_font);
    TTF_Quit();  // counted: the library goes with its last font
}

int TtfGlyphs::ascent() const {
    return TTF_FontAscent(_font);
}
int TtfGlyphs::lineSkip() const {
    return TTF_FontLineSkip(_font);
}

std::optional<GlyphBitmap> TtfGlyphs::Rasterise(char32_t character) {
    // No value means the font lacks the character; a glyph without an image means there is only an
    // advance to apply.
    if (!TTF_GlyphIsProvided32(_font, character)) return std::nullopt;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
    GlyphBitmap glyph;
    glyph.advance = advance;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(_font, character, SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) return glyph;  // a space: room, but nothing to draw
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (surface == nullptr) return glyph;
    // The surface is a line tall, its top row at the ascent and its left column at the pen; keep
    // only the rows and columns the glyph covers.
    SDL_LockSurface(surface);
    auto alpha = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(
            surface->pixels)[static_cast<std::ptrdiff_t>(surface->pitch) * y +
                             static_cast<std::ptrdiff_t>(x) * 4 + 3];
    };
    // The bounds start inside out, so a surface with no visible pixel leaves right below left and
    // the glyph without an image.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        // Both edges are included: columns 2 to 7 make an image 6 wide.
        glyph.image = Image(right - left + 1, bottom - top + 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                glyph.image.SetPixel(x - left, y - top,
                                     Color(1.0f, 1.0f, 1.0f, static_cast<float>(alpha(x, y)) / 255.0f));
        }
        // When a glyph reaches left of the pen, the surface starts at minX instead: with minX -2,
        // column 0 lies 2 pixels before the pen.
        glyph.left = left + std::min(minX, 0);
        // Height of the top row above the baseline: ascent 20 with the first covered row at 5
        // gives 15.
        glyph.top = TTF_FontAscent(_font) - top;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

std::unique_ptr<Font> OpenFont(const std::filesystem::path& file, int pixelSize) {
    std::unique_ptr<TtfGlyphs> glyphs = TtfGlyphs::Open(file, pixelSize);
    if (!glyphs) return nullptr;
    return std::make_unique<Font>(std::move(glyphs));
}

}  // namespace engine
