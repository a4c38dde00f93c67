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
    const Canvas* canvas = rectTransform().canvas();
    return {text,
            fontSize,
            minFontSize,
            lineSpacing,
            canvas != nullptr ? canvas->scale() : 1.0f,
            rectTransform().rect(),
            align,
            verticalAlign,
            wrap,
            shrinkToFit,
            Ui::Of(world()).fonts()};
}

void Label::Refresh() {
    Key key = CurrentKey();
    if (_key && *_key == key) return;
    _key = key;
    _glyphs.clear();
    _lines.clear();
    _textSize = Vec2(0.0f);
    Fonts* fonts = Ui::Of(world()).fonts();
    if (fonts == nullptr || fontSize <= 0.0f) return;
    const float ppu = key.pixelsPerUnit;
    const Rect rect = key.rect;
    const std::vector<TextRun> runs = ParseRichText(text);
    const std::vector<Token> tokens = Tokenise(runs);
    Font* base = fonts->At(static_cast<int>(std::lround(fontSize * ppu)));
    if (base == nullptr) return;
    const float baseLineEms = base->Measure("").y;

    auto facesAt = [&](float size, bool exact) {
        std::vector<RunFace> faces;
        for (const TextRun& run : runs) {
            const float runSize = run.size.value_or(fontSize) * size / fontSize;
            Font* font = exact ? fonts->At(static_cast<int>(std::lround(runSize * ppu))) : base;
            if (font == nullptr) font = base;
            // Measured with the base font, an em is the run's size; drawn, the font's own pixels.
            faces.push_back({font, exact ? static_cast<float>(font->pixelSize()) / ppu : runSize});
        }
        return faces;
    };
    auto widthsOf = [&](const std::vector<RunFace>& faces) {
        std::vector<float> widths;
        widths.reserve(tokens.size());
        for (const Token& token : tokens)
            widths.push_back(token.kind == TokenKind::Break ? 0.0f
                                                            : faces[token.run].font->Measure(token.text).x *
                                                                  faces[token.run].unitsPerEm);
        return widths;
    };
    auto lineHeightAt = [&](float size) { return baseLineEms * size * lineSpacing; };
    auto measure = [&](float size, bool exact, std::vector<RunFace>& faces, std::vector<Line>& lines) {
        faces = facesAt(size, exact);
        lines = Wrap(tokens, widthsOf(faces), rect.size().x, wrap);
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest <= rect.size().x + FIT_SLACK &&
               static_cast<float>(lines.size()) * lineHeightAt(size) <= rect.size().y + FIT_SLACK;
    };
    std::vector<RunFace> faces;
    std::vector<Line> lines;

    float size = fontSize;
    if (shrinkToFit && !measure(fontSize, false, faces, lines)) {
        float low = std::min(minFontSize, fontSize), high = fontSize;
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const float middle = (low + high) * 0.5f;
            if (measure(middle, false, faces, lines))
                low = middle;
            else
                high = middle;
        }
        size = low;
    }
    // Drawn at a size the fonts have: when shrinking, the largest that fits by its own glyphs.
    int pixels = Fonts::Rounded(static_cast<int>(std::lround(size * ppu)));
    for (;;) {
        const bool fit = measure(static_cast<float>(pixels) / ppu, true, faces, lines);
        if (fit || !shrinkToFit || static_cast<float>(pixels) / ppu <= minFontSize ||
            pixels <= Fonts::SMALLEST)
            break;
        pixels -= Fonts::SIZE_STEP;
    }
    _shownSize = static_cast<float>(pixels) / ppu;
    const float lineHeight = std::round(lineHeightAt(_shownSize) * ppu) / ppu;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = verticalAlign == VerticalAlign::Top      ? rect.min.y
                : verticalAlign == VerticalAlign::Middle ? rect.center().y - blockHeight * 0.5f
                                                         : rect.max.y - blockHeight;
    auto snap = [&](float value, float origin) { return origin + std::round((value - origin) * ppu) / ppu; };

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float start = align == HorizontalAlign::Left     ? rect.min.x
                            : align == HorizontalAlign::Center ? rect.center().x - line.width * 0.5f
                                                               : rect.max.x - line.width;
        const float middle = snap(top + (static_cast<float>(l) + 0.5f) * lineHeight, rect.min.y);
        float pen = snap(start, rect.min.x);
        std::string shown;
        // Consecutive tokens of one run are laid out together, so their spacing is the font's.
        std::size_t i = line.first;
        while (i < line.end) {
            const std::size_t run = tokens[i].run;
            std::string piece;
            while (i < line.end && tokens[i].run == run) piece += tokens[i++].text;
            shown += piece;
            const RunFace& face = faces[run];
            const float em = face.unitsPerEm;
            const float boldShift =
                std::max(1.0f, std::round(BOLD_OFFSET * static_cast<float>(face.font->pixelSize()))) / ppu;
            for (const GlyphQuad& quad : face.font->Layout(piece, TextAlign::Left)) {
                const Rect at{{pen + quad.min.x * em, middle - quad.max.y * em},
                              {pen + quad.max.x * em, middle - quad.min.y * em}};
                _glyphs.push_back({&face.font->texture(), at, quad.uvMin, quad.uvMax, runs[run].color});
                if (runs[run].bold) {
                    _glyphs.push_back({&face.font->texture(),
                                       {at.min + Vec2(boldShift, 0.0f), at.max + Vec2(boldShift, 0.0f)},
                                       quad.uvMin,
                                       quad.uvMax,
                                       runs[run].color});
                }
            }
            pen += face.font->Measure(piece).x * em;
        }
        _lines.push_back(shown);
        _textSize.x = std::max(_textSize.x, line.width);
    }
    _textSize.y = blockHeight;
}

void Label::Emit(UiMesh& mesh) {
    Refresh();
    if (_glyphs.empty()) return;
    const UiPlacement& placement = mesh.placement();
    const glm::mat4& m = placement.matrix;
    // An unturned, unscaled label moves onto whole pixels; one being scaled or turned can't be.
    Vec2 shift(0.0f);
    if (m[0][0] == 1.0f && m[1][1] == 1.0f && m[0][1] == 0.0f && m[1][0] == 0.0f) {
        const Vec2 origin = Vec2(m[3][0], m[3][1]) + rectTransform().rect().min;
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
