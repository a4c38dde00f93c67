#include "engine/ui/Label.h"

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int SHRINK_STEPS = 8;    // halvings of the search for the size that fits
constexpr float FIT_SLACK = 0.5f;  // canvas units a text may pass its rectangle by

enum class TokenKind { Word, Space, Break };

struct Token {
    std::size_t run;
    std::string text;
    TokenKind kind;
};

std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char c : runs[r].text) {
            const TokenKind kind = c == '\n'  ? TokenKind::Break
                                   : c == ' ' ? TokenKind::Space
                                              : TokenKind::Word;
            if (kind == TokenKind::Word && !tokens.empty() && tokens.back().kind == TokenKind::Word &&
                tokens.back().run == r) {
                tokens.back().text.push_back(c);
            } else if (kind != TokenKind::Break) {
                tokens.push_back({r, std::string(1, c), kind});
            } else {
                tokens.push_back({r, {}, kind});
            }
        }
    }
    return tokens;
}

/// How each run is drawn at one size of the label.
struct RunFace {
    Font* font;
    float unitsPerEm;
};

struct Line {
    std::size_t first = 0, end = 0;  // tokens, trailing spaces left out
    float width = 0.0f;
};

std::vector<Line> Wrap(const std::vector<Token>& tokens, const std::vector<float>& widths, float maxWidth,
                       bool wrap) {
    std::vector<Line> lines(1);
    float x = 0.0f;  // pen, spaces included
    bool hasWord = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Line& line = lines.back();
        switch (tokens[i].kind) {
            case TokenKind::Break:
                lines.push_back({i + 1, i + 1, 0.0f});
                x = 0.0f;
                hasWord = false;
                break;
            case TokenKind::Space:
                if (hasWord)
                    x += widths[i];
                else
                    line.first = line.end = i + 1;  // a wrapped line starts at its next word
                break;
            case TokenKind::Word:
                // A word may be split into runs by tags ("<b>3</b>." is one word): it breaks only
                // before its first run, and only if the whole of it would pass the edge.
                if (wrap && hasWord && (i == 0 || tokens[i - 1].kind != TokenKind::Word)) {
                    float word = 0.0f;
                    for (std::size_t j = i; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j)
                        word += widths[j];
                    if (x + word > maxWidth + FIT_SLACK) {
                        lines.push_back({i, i, 0.0f});
                        x = 0.0f;
                    }
                }
                x += widths[i];
                lines.back().end = i + 1;
                lines.back().width = x;
                hasWord = true;
                break;
        }
    }
    return lines;
}

}  // namespace

Label::Key Label::CurrentKey() const {
    const Canvas* canvas = uiRect().canvas();
    return {text,
            fontSize,
            minFontSize,
            lineSpacing,
            canvas != nullptr ? canvas->scale() : 1.0f,
            uiRect().rect(),
            align,
            verticalAlign,
            wrap,
            shrinkToFit,
            Ui::Of(world()).fonts()};
}

/// Lays one label's runs out in its rectangle: chooses the size, wraps the lines, places glyphs.
class Label::Typesetter {
public:
    struct Layout {
        std::vector<RunFace> faces;  // by run
        std::vector<Line> lines;
        bool fits = false;
    };

    Typesetter(const Key& key, Fonts& fonts, Font& base)
        : _key(key),
          _fonts(fonts),
          _base(base),
          _runs(ParseRichText(key.text)),
          _tokens(Tokenise(_runs)),
          _lineEms(base.Measure("").y) {}

    /// The em to draw at, in canvas units: the label's own size, or when shrinking the largest
    /// that fits, first searched with the base font's glyphs scaled, then checked with the glyphs
    /// of the size the fonts have.
    float ChooseSize() const {
        const float ppu = _key.pixelsPerUnit;
        float size = _key.fontSize;
        if (_key.shrinkToFit && !At(size, false).fits) {
            float low = std::min(_key.minFontSize, size), high = size;
            for (int step = 0; step < SHRINK_STEPS; ++step) {
                const float middle = (low + high) * 0.5f;
                (At(middle, false).fits ? low : high) = middle;
            }
            size = low;
        }
        int pixels = Fonts::Rounded(static_cast<int>(std::lround(size * ppu)));
        while (_key.shrinkToFit && pixels > Fonts::SMALLEST &&
               static_cast<float>(pixels) / ppu > _key.minFontSize &&
               !At(static_cast<float>(pixels) / ppu, true).fits)
            pixels -= Fonts::SIZE_STEP;
        return static_cast<float>(pixels) / ppu;
    }

    /// The lines at an em of size canvas units; exact measures with the fonts that will draw.
    Layout At(float size, bool exact) const {
        Layout layout;
        for (const TextRun& run : _runs) {
            const float runSize = run.size.value_or(_key.fontSize) * size / _key.fontSize;
            Font* font =
                exact ? _fonts.At(static_cast<int>(std::lround(runSize * _key.pixelsPerUnit))) : &_base;
            if (font == nullptr) font = &_base;
            // Measured with the base font, an em is the run's size; drawn, the font's own pixels.
            layout.faces.push_back(
                {font, exact ? static_cast<float>(font->pixelSize()) / _key.pixelsPerUnit : runSize});
        }
        std::vector<float> widths;
        widths.reserve(_tokens.size());
        for (const Token& token : _tokens) {
            const RunFace& face = layout.faces[token.run];
            widths.push_back(
                token.kind == TokenKind::Break ? 0.0f : face.font->Measure(token.text).x * face.unitsPerEm);
        }
        const Vec2 room = _key.rect.size();
        layout.lines = Wrap(_tokens, widths, room.x, _key.wrap);
        float widest = 0.0f;
        for (const Line& line : layout.lines) widest = std::max(widest, line.width);
        layout.fits = widest <= room.x + FIT_SLACK &&
                      static_cast<float>(layout.lines.size()) * LineHeight(size) <= room.y + FIT_SLACK;
        return layout;
    }

    float LineHeight(float size) const { return _lineEms * size * _key.lineSpacing; }

    /// The glyphs of each line, aligned and on whole pixels of the rectangle's corner.
    void Place(const Layout& layout, float size, std::vector<Glyph>& glyphs, std::vector<std::string>& lines,
               Vec2& extent) const {
        const float ppu = _key.pixelsPerUnit;
        const Rect& rect = _key.rect;
        const float lineHeight = std::round(LineHeight(size) * ppu) / ppu;
        const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
        const float top = _key.verticalAlign == VerticalAlign::Top      ? rect.min.y
                          : _key.verticalAlign == VerticalAlign::Middle ? rect.center().y - blockHeight * 0.5f
                                                                        : rect.max.y - blockHeight;
        auto snap = [ppu](float value, float origin) {
            return origin + std::round((value - origin) * ppu) / ppu;
        };
        extent = Vec2(0.0f, blockHeight);
        for (std::size_t l = 0; l < layout.lines.size(); ++l) {
            const Line& line = layout.lines[l];
            const float start = _key.align == HorizontalAlign::Left     ? rect.min.x
                                : _key.align == HorizontalAlign::Center ? rect.center().x - line.width * 0.5f
                                                                        : rect.max.x - line.width;
            const float middle = snap(top + (static_cast<float>(l) + 0.5f) * lineHeight, rect.min.y);
            float pen = snap(start, rect.min.x);
            std::string shown;
            // Consecutive tokens of one run are laid out together, so their spacing is the font's.
            std::size_t i = line.first;
            while (i < line.end) {
                const std::size_t run = _tokens[i].run;
                std::string piece;
                while (i < line.end && _tokens[i].run == run) piece += _tokens[i++].text;
                shown += piece;
                pen = PlaceRun(layout.faces[run], _runs[run], piece, {pen, middle}, glyphs);
            }
            lines.push_back(shown);
            extent.x = std::max(extent.x, line.width);
        }
    }

private:
    /// A run's piece of a line from the pen on the line's middle; returns the pen after it.
    float PlaceRun(const RunFace& face, const TextRun& run, const std::string& piece, Vec2 pen,
                   std::vector<Glyph>& glyphs) const {
        const float em = face.unitsPerEm;
        const float boldShift =
            std::max(1.0f, std::round(BOLD_OFFSET * static_cast<float>(face.font->pixelSize()))) /
            _key.pixelsPerUnit;
        for (const GlyphQuad& quad : face.font->Layout(piece, TextAlign::Left)) {
            const Rect at{{pen.x + quad.min.x * em, pen.y - quad.max.y * em},
                          {pen.x + quad.max.x * em, pen.y - quad.min.y * em}};
            glyphs.push_back({&face.font->texture(), at, quad.uvMin, quad.uvMax, run.color});
            if (run.bold) {
                const Vec2 shift(boldShift, 0.0f);
                glyphs.push_back({&face.font->texture(),
                                  {at.min + shift, at.max + shift},
                                  quad.uvMin,
                                  quad.uvMax,
                                  run.color});
            }
        }
        return pen.x + face.font->Measure(piece).x * em;
    }

    const Key& _key;
    Fonts& _fonts;
    Font& _base;
    std::vector<TextRun> _runs;
    std::vector<Token> _tokens;
    float _lineEms;  // the base font's line height in ems
};

void Label::Refresh() {
    Key key = CurrentKey();
    if (_key && *_key == key) return;
    _key = std::move(key);
    _glyphs.clear();
    _lines.clear();
    _textSize = Vec2(0.0f);
    Fonts* fonts = _key->fonts;
    if (fonts == nullptr || fontSize <= 0.0f) return;
    Font* base = fonts->At(static_cast<int>(std::lround(fontSize * _key->pixelsPerUnit)));
    if (base == nullptr) return;
    const Typesetter typesetter(*_key, *fonts, *base);
    _shownSize = typesetter.ChooseSize();
    typesetter.Place(typesetter.At(_shownSize, true), _shownSize, _glyphs, _lines, _textSize);
}

void Label::Emit(UiMesh& mesh) {
    Refresh();
    if (_glyphs.empty()) return;
    const UiPlacement& placement = mesh.placement();
    const glm::mat4& m = placement.matrix;
    // An unturned, unscaled label moves onto whole pixels; one being scaled or turned can't be.
    Vec2 shift(0.0f);
    if (m[0][0] == 1.0f && m[1][1] == 1.0f && m[0][1] == 0.0f && m[1][0] == 0.0f) {
        const Vec2 origin = Vec2(m[3][0], m[3][1]) + uiRect().rect().min;
        const float ppu = placement.pixelsPerUnit;
        shift = glm::round(origin * ppu) / ppu - origin;
    }
    const Color own = DrawColor();
    const Texture* current = nullptr;
    for (const Glyph& glyph : _glyphs) {
        if (glyph.texture != current) {
            mesh.Begin(*glyph.texture, placement);
            current = glyph.texture;
        }
        Color drawn = own;
        if (glyph.color) drawn = Color(Vec3(*glyph.color) * Vec3(tint), glyph.color->a * own.a);
        mesh.Rectangle({glyph.rect.min + shift, glyph.rect.max + shift}, glyph.uvMin, glyph.uvMax, drawn);
    }
}

}  // namespace engine
