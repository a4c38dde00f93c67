/*
 * Turns tagged text into runs of one style each. The parser gathers characters under the current
 * style and flushes them into a run whenever a tag changes it, while a stack remembers the style
 * to return to. Anything that is not a well-formed, known tag stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

enum class Tag { Color, Bold, Size };

struct Style {
    std::optional<Color> color;
    bool bold = false;
    std::optional<float> size;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseSize(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12px" is refused, and the negated test turns away
    // NaN along with zero and negatives.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    const bool shortForm = text.size() == 3 || text.size() == 4;
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t digits = shortForm ? 1 : 2;
    // Starts opaque white, so a colour given without alpha digits keeps an alpha of 1.
    Color color(1.0f);
    for (std::size_t channel = 0; channel * digits < text.size(); ++channel) {
        int value = 0;
        for (std::size_t d = 0; d < digits; ++d) {
            const int digit = HexDigit(text[channel * digits + d]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // One digit spans 0 to 15 and two span 0 to 255, so "#f00" and "#ff0000" give the same
        // red.
        color[static_cast<int>(channel)] =
            shortForm ? static_cast<float>(value) / 15.0f : static_cast<float>(value) / 255.0f;
    }
    return color;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<std::pair<Tag, Style>> open;  // each open tag with the style before it
    Style style;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Text whose style ends up unchanged joins the run before it: "a<b></b>c" gives the single
        // run "ac".
        if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
            runs.back().size == style.size) {
            runs.back().text += pending;
        } else {
            runs.push_back({pending, style.color, style.bold, style.size});
        }
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it is plain text.
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending.push_back(text[i++]);
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Style next = style;
        std::optional<Tag> opened;
        bool closed = false;
        if (tag.starts_with("color=")) {
            if (auto color = ParseHexColor(tag.substr(6))) {
                next.color = color;
                opened = Tag::Color;
            }
        } else if (tag == "b") {
            next.bold = true;
            opened = Tag::Bold;
        } else if (tag.starts_with("size=")) {
            if (auto size = ParseSize(tag.substr(5))) {
                next.size = size;
                opened = Tag::Size;
            }
        } else if (tag == "/color" || tag == "/b" || tag == "/size") {
            const Tag kind = tag == "/color" ? Tag::Color : tag == "/b" ? Tag::Bold : Tag::Size;
            // Closes the innermost tag of its kind, and every tag opened inside it.
            for (std::size_t k = open.size(); k-- > 0;) {
                if (open[k].first != kind) continue;
                // Pending text belongs to the style before the change, so it is flushed first. In
                // "<b><size=20>x</b>y" the y is neither bold nor sized, and a later "</size>"
                // finds nothing open and shows as text.
                flush();
                style = open[k].second;
                open.resize(k);
                closed = true;
                break;
            }
        }
        if (opened) {
            flush();
            open.emplace_back(*opened, style);
            style = next;
        }
        if (opened || closed) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so in "<<b>x" the
            // second '<' still opens a bold tag.
            pending.push_back(text[i++]);
        }
    }
    flush();
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    // Going through the same parser keeps rejected tags here exactly as the runs have them.
    for (const TextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

}  // namespace engine
