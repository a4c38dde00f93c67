#include "RenderedUi.h"

namespace engine::testing {
namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};

class ImageTest : public ::testing::Test, public RenderedUi {
protected:
    /// An image in a square of 600 units in the middle of the canvas.
    UiImage& Square(const char* sprite, ImageType type, Color color = RED) {
        UiRect& rect = Element(root(), "Image", Vec2(0.5f), Vec2(0.0f), {600.0f, 600.0f});
        return rect.gameObject().AddBehaviour<UiImage>(sheet.Find(sprite), type, color);
    }
    /// The pixel at a point of the square, in units from its top left.
    Color At(const Image& image, Vec2 point) const {
        const Vec2 corner = canvas->size() * 0.5f - Vec2(300.0f);
        const Vec2 pixel = Pixels(corner + point);
        return image.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static bool IsRed(Color c) { return c.r > 0.95f && c.g < 0.05f && c.b < 0.05f; }
};

TEST_F(ImageTest, ALinearFillCoversItsShareFromItsStartingEdge) {
    UiImage& bar = Square(SpriteSheet::WHITE, ImageType::Filled);
    bar.fillAmount = 0.5f;
    Image image = Draw();
    EXPECT_TRUE(IsRed(At(image, {100.0f, 300.0f})));
    EXPECT_FALSE(IsRed(At(image, {500.0f, 300.0f})));
    bar.fillMethod = FillMethod::Vertical;  // from the bottom, as a meter fills
    image = Draw();
    EXPECT_TRUE(IsRed(At(image, {300.0f, 500.0f})));
    EXPECT_FALSE(IsRed(At(image, {300.0f, 100.0f})));
}

TEST_F(ImageTest, ARadialFillSweepsClockwiseFromTwelve) {
    UiImage& clock = Square(SpriteSheet::WHITE, ImageType::Filled);
    clock.fillMethod = FillMethod::Radial;
    clock.fillAmount = 0.25f;
    Image image = Draw();
    EXPECT_TRUE(IsRed(At(image, {450.0f, 150.0f})));  // top right
    for (Vec2 other : {Vec2(150.0f, 150.0f), Vec2(150.0f, 450.0f), Vec2(450.0f, 450.0f)})
        EXPECT_FALSE(IsRed(At(image, other)));
    clock.fillAmount = 0.6f;  // past half: the bottom left gets its first slice
    image = Draw();
    EXPECT_TRUE(IsRed(At(image, {450.0f, 450.0f})));
    EXPECT_TRUE(IsRed(At(image, {250.0f, 580.0f})));
    EXPECT_FALSE(IsRed(At(image, {100.0f, 300.0f})));
    Save(image, "ui_radial.png");
}

// The panel's frame is 6 units of its 96: stretched whole it grows to 37 of 600, sliced it stays 6.
TEST_F(ImageTest, NineSlicingKeepsTheFrameAtItsOwnWidth) {
    UiImage& panel = Square("Panel", ImageType::Sliced, Color(1.0f));
    const Vec2 inside{20.0f, 300.0f};
    Image image = Draw();
    Save(image, "ui_sliced.png");
    const Color sliced = At(image, inside);
    EXPECT_GT(sliced.r + sliced.g + sliced.b, 2.8f);  // the panel's white face
    panel.type = ImageType::Simple;
    image = Draw();
    const Color stretched = At(image, inside);
    EXPECT_LT(stretched.r + stretched.g + stretched.b, 1.8f);  // still in the brown frame
}

}  // namespace
}  // namespace engine::testing
