#pragma once
/// Glyphs through SDL_ttf, for the render layer's fonts: one font file at one pixel size.

#include "engine/render/Font.h"

#include <filesystem>
#include <memory>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace engine {

class TtfGlyphs final : public GlyphRasteriser {
public:
    /// Null, with the reason logged, when the file is no font.
    static std::unique_ptr<TtfGlyphs> Open(const std::filesystem::path& file, int pixelSize);
    ~TtfGlyphs() override;

    std::optional<GlyphBitmap> Rasterise(char32_t character) override;
    int pixelSize() const override { return _pixelSize; }
    int ascent() const override;
    int lineSkip() const override;

private:
    TtfGlyphs(_TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {}

    _TTF_Font* _font;
    int _pixelSize;
};

/// A whole Font of the file at that pixel size, or null when it cannot be opened.
std::unique_ptr<Font> OpenFont(const std::filesystem::path& file, int pixelSize);

}  // namespace engine
