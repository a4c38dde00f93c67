#pragma once
// Names written onto a picture of the contact sheets, in the game's font, so each cell says what
// it shows.

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class TtfGlyphs;
}

namespace sheets {

class Labels final {
public:
    /// Null, with the reason logged, when the font cannot be opened.
    static std::unique_ptr<Labels> Open(const std::filesystem::path& font, int pixelSize);
    ~Labels();

    /// Writes the text centred on x with its top at y, in the colour, over what is there.
    void Write(engine::Image& image, std::string_view text, int x, int y, engine::Color color) const;

private:
    explicit Labels(std::unique_ptr<engine::TtfGlyphs> glyphs);
    std::unique_ptr<engine::TtfGlyphs> _glyphs;
};

}  // namespace sheets
