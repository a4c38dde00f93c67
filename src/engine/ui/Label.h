#pragma once
/// Text in its element's rectangle, in the ui's typeface: rich text (see RichText.h), wrapped at
/// spaces to the rectangle's width, aligned in it, and shrunk to fit when asked. Drawn at the
/// pixel size it lands on the screen and placed on whole pixels, so it stays crisp.
///
/// A label is no raycast target unless set so: text on a button lets the touch reach the button's
/// own image either way, and text over a list does not stop a drag.

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

class Font;
class Fonts;
class Texture;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Label final : public Graphic {
public:
    static constexpr float BOLD_OFFSET = 0.04f;  // ems a bold glyph is drawn twice apart

    Label() { raycastTarget = false; }
    Label(std::string text, float fontSize, Color color = Color(1.0f))
        : text(std::move(text)), fontSize(fontSize) {
        raycastTarget = false;
        this->color = color;
    }

    std::string text;        // UTF-8 with tags
    float fontSize = 40.0f;  // canvas units of an em
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Draws smaller, down to minFontSize, until the text fits the rectangle.
    bool shrinkToFit = false;
    float minFontSize = 16.0f;
    float lineSpacing = 1.0f;  // of the font's own line height

    /// The text without its tags.
    std::string plainText() const { return PlainText(text); }

    /// Lays the text out as it is now; drawing does it when anything changed. What follows
    /// reads this layout.
    void Refresh();
    /// The em the text is drawn at after shrinking, in canvas units.
    float shownSize() const { return _shownSize; }
    /// Each line's text as wrapped, without tags.
    const std::vector<std::string>& lines() const { return _lines; }
    /// The laid-out block's width and height in canvas units.
    Vec2 textSize() const { return _textSize; }

    void Emit(UiMesh& mesh) override;

private:
    struct Glyph {
        const Texture* texture;
        Rect rect;  // element space
        Vec2 uvMin, uvMax;
        std::optional<Color> color;  // a colour tag's
    };
    struct Key {
        std::string text;
        float fontSize, minFontSize, lineSpacing, pixelsPerUnit;
        Rect rect;
        HorizontalAlign align;
        VerticalAlign verticalAlign;
        bool wrap, shrinkToFit;
        Fonts* fonts;  // fonts handed in later lay the text out again
        bool operator==(const Key&) const = default;
    };
    class Typesetter;
    Key CurrentKey() const;

    std::optional<Key> _key;
    std::vector<Glyph> _glyphs;
    std::vector<std::string> _lines;
    float _shownSize = 0.0f;
    Vec2 _textSize{0.0f};
};

}  // namespace engine
