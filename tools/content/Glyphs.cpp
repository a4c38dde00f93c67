// The characters of the texts against the game's font: a character it lacks would be a gap on screen.
#include "content/Texts.h"

#include "engine/platform/TtfGlyphs.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace content {
namespace {

constexpr int PIXEL_SIZE = 16;  // any size answers whether a glyph exists

// The code points of UTF-8 text; a broken sequence gives U+FFFD, which the font will not have either.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace

void RefuseMissingGlyphs(const Texts& texts, const std::filesystem::path& font, Diagnostics& diagnostics) {
    std::unique_ptr<engine::TtfGlyphs> glyphs = engine::TtfGlyphs::Open(font, PIXEL_SIZE);
    if (!glyphs) {
        diagnostics.Error({font.string(), 0}, "the game's font cannot be opened, so no text can be checked");
        return;
    }
    std::map<char32_t, bool> drawable;
    for (const TextTable& table : texts.tables) {
        std::set<char32_t> told;
        for (const TextEntry& entry : table.entries)
            for (char32_t point : CodePoints(entry.text)) {
                if (point < U' ' || told.contains(point)) continue;  // line breaks and tabs are layout
                auto [known, added] = drawable.try_emplace(point, false);
                if (added) known->second = glyphs->Rasterise(point).has_value();
                if (known->second) continue;
                told.insert(point);
                diagnostics.Error(
                    entry.where,
                    fmt::format("'{}': the font has no glyph for U+{:04X}; write the text without it",
                                entry.key, static_cast<std::uint32_t>(point)));
            }
    }
}

}  // namespace content
