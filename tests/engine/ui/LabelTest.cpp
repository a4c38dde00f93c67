/*
 * Checks text in three stages: tagged strings parsed into runs, text laid out into lines inside a
 * box, and drawn glyphs counted by colour. The parser test calls the functions directly; the label
 * tests build a Label in a rendered UI through Make. Lines, text size and shown font size are read
 * after Refresh, so a changed setting is followed by another Refresh before it is checked. The
 * colour test looks at a drawn image instead.
 */
#include "RenderedUi.h"

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr Color YELLOW{1.0f, 1.0f, 0.0f, 1.0f};

TEST(RichTextTest, TagsBecomeRunsAndAnythingElseStaysText) {
    struct Case {
        const char* text;
        // The expected runs in order, each with its text, colour, bold flag and size; an empty
        // colour or size means that no tag set one.
        std::vector<TextRun> runs;
    };
    // Short colours double each digit, so #ff0 is ff, ff, 00; in an eight-digit one the last pair
    // is alpha, and hex 80 gives 128 / 255.
    const Case cases[] = {
        {"plain", {{"plain", {}, false, {}}}},
        {"<color=#ff0>gold</color> left", {{"gold", YELLOW, false, {}}, {" left", {}, false, {}}}},
        {"<color=#00ff0080>half</color>", {{"half", Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f), false, {}}}},
        {"<b>bold <color=#ff0>both</color></b>", {{"bold ", {}, true, {}}, {"both", YELLOW, true, {}}}},
        {"<size=30>big</size>", {{"big", {}, false, 30.0f}}},
        // Closing an outer tag closes the ones opened inside it.
        {"<b>a<color=#ff0>b</b>c", {{"a", {}, true, {}}, {"b", YELLOW, true, {}}, {"c", {}, false, {}}}},
        // Not tags: a bad colour, an unknown name, a stray closing tag, a lone '<'.
        {"<color=red>x</color>", {{"<color=red>x</color>", {}, false, {}}}},
        {"<i>x</i> a < b </b>", {{"<i>x</i> a < b </b>", {}, false, {}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
    EXPECT_EQ(PlainText("<color=#ff0>120</color> <b>gold</b>"), "120 gold");
}

class LabelTest : public ::testing::Test, public RenderedUi {
protected:
    Label& Make(Vec2 size, std::string text, float fontSize) {
        UiRect& rect = Element(root(), "Label", Vec2(0.5f), Vec2(0.0f), size);
        Label& label = rect.gameObject().AddBehaviour<Label>(std::move(text), fontSize);
        Frame();
        label.Refresh();
        return label;
    }
};

TEST_F(LabelTest, LongTextWrapsAtSpacesWithinTheWidth) {
    Label& label =
        Make({420.0f, 600.0f}, "Найдено <b>сто двадцать</b> золотых монет в старом сундуке\nКонец", 40.0f);
    ASSERT_GE(label.lines().size(), 4u);
    EXPECT_LE(label.textSize().x, 420.0f + 0.5f);
    EXPECT_EQ(label.lines().back(), "Конец");  // a line break always breaks
    // Joining the lines with spaces must give back the plain text: wrapping may swallow a space or
    // a break but not a word, and the tags leave no trace.
    std::string joined;
    for (const std::string& line : label.lines()) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, "Найдено сто двадцать золотых монет в старом сундуке Конец");
    // Unwrapped, it is one line per break.
    label.wrap = false;
    label.Refresh();
    EXPECT_EQ(label.lines().size(), 2u);
}

TEST_F(LabelTest, ShrinkToFitDrawsSmallerUntilTheTextFits) {
    const std::string text = "Экипировка и таланты героя";
    Label& label = Make({300.0f, 120.0f}, text, 60.0f);
    EXPECT_NEAR(label.shownSize(), 60.0f, 0.01f);
    EXPECT_GT(label.textSize().y, 120.0f);  // too tall as it is
    label.shrinkToFit = true;
    label.minFontSize = 10.0f;
    label.Refresh();
    EXPECT_LT(label.shownSize(), 60.0f);
    EXPECT_GT(label.shownSize(), 20.0f);
    EXPECT_LE(label.textSize().x, 300.0f + 0.5f);
    EXPECT_LE(label.textSize().y, 120.0f + 0.5f);
    // Text that fits keeps its size.
    label.text = "Да";
    label.Refresh();
    // The fit is worked out from fontSize again, so a short text returns to 60 and is not held at
    // the earlier, smaller size.
    EXPECT_NEAR(label.shownSize(), 60.0f, 0.01f);
}

TEST_F(LabelTest, ColourTagsColourTheirGlyphsAndTheRestTakesTheLabelsColour) {
    Label& label = Make({900.0f, 200.0f}, "<color=#ff0>ЗОЛОТО</color> МИР", 80.0f);
    label.color = Color(0.0f, 1.0f, 1.0f, 1.0f);
    const Image image = Draw();
    Save(image, "ui_label.png");
    int yellow = 0, cyan = 0, yellowRight = 0;
    const int middle = image.width / 2;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.Pixel(x, y);
            // The tight limits count pixels of nearly pure colour; glyph edges blended with the
            // background fall outside them.
            if (c.r > 0.95f && c.g > 0.95f && c.b < 0.05f) {
                ++yellow;
                if (x > middle + 60) ++yellowRight;
            }
            if (c.r < 0.05f && c.g > 0.95f && c.b > 0.95f) ++cyan;
        }
    }
    EXPECT_GT(yellow, 500);
    EXPECT_GT(cyan, 300);
    EXPECT_EQ(yellowRight, 0);  // the gold word comes first
}

}  // namespace
}  // namespace engine::testing
