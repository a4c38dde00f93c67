#pragma once
/// The tags a label's text may carry: <color=#rgb>, <color=#rgba>, <color=#rrggbb>,
/// <color=#rrggbbaa>, <b> and <size=N> (canvas units), each closed by its </...>, nesting freely.
/// Anything else that looks like a tag, and a closing tag with nothing open, is shown as text.

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text drawn one way.
struct TextRun {
    std::string text;  // UTF-8, tags removed
    std::optional<Color> color;
    bool bold = false;
    std::optional<float> size;

    bool operator==(const TextRun&) const = default;
};

/// Adjacent stretches drawn alike are one run; empty runs are left out.
std::vector<TextRun> ParseRichText(std::string_view text);
/// The text as a player reads it, without its tags.
std::string PlainText(std::string_view text);
/// A colour written #rgb, #rgba, #rrggbb or #rrggbbaa; none when it is not one.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
