#pragma once
/// The one typeface of the ui at every pixel size its labels ask for, opened on first use. A
/// label draws at the size it lands on the screen, so glyphs are drawn 1:1 and stay crisp; sizes
/// are rounded (SIZE_STEP) so that a screen needs few glyph atlases.

#include "engine/render/Font.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

class Fonts final {
public:
    static constexpr int SIZE_STEP = 2;  // pixels between the sizes opened
    static constexpr int SMALLEST = 8;   // pixels
    static constexpr int LARGEST = 256;

    /// Opens the typeface at a pixel size; null when it cannot.
    using Opener = std::function<std::unique_ptr<Font>(int pixelSize)>;
    explicit Fonts(Opener open) : _open(std::move(open)) {}

    /// The font nearest the pixel size, or null when it cannot be opened.
    Font* At(int pixelSize);
    /// The pixel size At gives for a request.
    static int Rounded(int pixelSize);

private:
    Opener _open;
    std::map<int, std::unique_ptr<Font>> _fonts;  // a failed size is kept as null
};

}  // namespace engine
