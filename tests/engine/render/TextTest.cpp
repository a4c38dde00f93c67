/*
 * Draws a line of Cyrillic text and measures the ink it leaves, then checks UTF-8 decoding and
 * line layout without drawing. Ink scans the picture for pixels unlike the background and returns
 * their bounds and count, which the drawing test compares with what the font itself measures. The
 * sizes are chosen so that one font pixel falls on one screen pixel; without that, the crispness
 * check would mean little.
 */
#include "RenderFixture.h"

#include "engine/platform/TtfGlyphs.h"
#include "engine/render/TextRenderer.h"

namespace engine::testing {
namespace {

constexpr int PIXEL_SIZE = 36;
// 480 pixels over the 10 units seen by TopCamera's default half height. Change either one and this
// must follow.
constexpr float PIXELS_PER_UNIT = 48.0f;                   // what the test camera shows
// 36 / 48 = 0.75 units, which the camera shows as 36 pixels again.
constexpr float TEXT_SIZE = PIXEL_SIZE / PIXELS_PER_UNIT;  // so glyphs land on the screen 1:1

class TextTest : public RenderTest {
protected:
    TextTest() : font(OpenFont(CINDERDEEP_FONT, PIXEL_SIZE)) {}

    struct Box {
        // The bounds start inside out, so the first inked pixel sets all four. With no ink, right
        // and bottom stay at -1 and inked at 0.
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, inked = 0;
    };
    /// Where pixels differ from the background.
    static Box Ink(const Image& image) {
        Box box;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color c = image.Pixel(x, y);
                // Blue is left out because the text's blue equals the background's. Full ink
                // differs by 0.9 + 0.8 = 1.7 in red and green, so a pixel counts from roughly 6
                // percent coverage.
                if (std::abs(c.r - BACKGROUND.r) + std::abs(c.g - BACKGROUND.g) < 0.1f) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y), box.inked + 1};
            }
        }
        return box;
    }

    std::unique_ptr<Font> font;
};

TEST_F(TextTest, CyrillicTextDrawsEveryGlyphCrispAndCentred) {
    ASSERT_NE(font, nullptr);
    TopCamera();
    const std::string text = "Привет, мир";
    Root("text").AddBehaviour<TextRenderer>(font.get(), text, TEXT_SIZE, Color(1.0f, 0.9f, 0.2f, 1.0f));

    const Image image = Draw();
    Save(image, "text.png");
    EXPECT_EQ(font->Layout(text).size(), 10u);  // every letter and the comma; the space takes room only
    const Box ink = Ink(image);
    // Measure answers in multiples of the text size, so the pixel size turns it into pixels.
    const float expectedWidth = font->Measure(text).x * PIXEL_SIZE;
    EXPECT_NEAR(ink.right - ink.left + 1, expectedWidth, PIXEL_SIZE * 0.25f);
    EXPECT_NEAR((ink.left + ink.right) * 0.5f, SCREEN.x * 0.5f, 3.0f);
    // Looser than the horizontal check, because the ink's height depends on which letters rise or
    // hang below the line.
    EXPECT_NEAR((ink.top + ink.bottom) * 0.5f, SCREEN.y * 0.5f, PIXEL_SIZE * 0.3f);
    // Crisp: most inked pixels are fully the text's colour, not a smear of in-between shades.
    int solid = 0;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            // Red goes from 0.1 in the background to 1.0 in the text, so this asks for about 97
            // percent coverage.
            if (image.Pixel(x, y).r > 0.97f) ++solid;
        }
    }
    EXPECT_GT(solid, ink.inked / 2);
}

TEST_F(TextTest, LinesStackAndMalformedBytesShowAsReplacement) {
    ASSERT_NE(font, nullptr);
    // The byte 0xff can't occur in UTF-8. It becomes one replacement character, and decoding picks
    // up again at the next byte.
    EXPECT_EQ(DecodeUtf8("Ж\xff!"), std::u32string(U"Ж\uFFFD!"));
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), std::u32string(U"\uFFFD\uFFFD"));  // an overlong '/'
    const glm::vec2 one = font->Measure("Щит");
    const glm::vec2 two = font->Measure("Щит\nЩит");
    // Equal lines keep the width of one, while the height grows by a full line.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, one.y * 2.0f);
}

}  // namespace
}  // namespace engine::testing
