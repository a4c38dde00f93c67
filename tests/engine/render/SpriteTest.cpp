/*
 * Checks sprites from the atlas to the screen: batching, sorting, blending, and quads drawn
 * straight in pixels. The fixture decodes two small SVG images into one atlas, and Place puts a
 * named sprite into the world. Each drawing test then renders a frame and samples points whose
 * colour follows from the shapes: a red disc with empty corners and a blue square that fills its
 * image.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

constexpr const char* DISC_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<circle cx="16" cy="16" r="15" fill="#ff0000"/></svg>)";
constexpr const char* SQUARE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="0" y="0" width="32" height="32" fill="#0000ff"/></svg>)";

class SpriteTest : public RenderTest {
protected:
    // The base constructor has already made the window and graphics when the atlas is built here.
    SpriteTest() {
        SdlImageDecoder decoder;
        // Drawn at 64 pixels, twice the size the files give: an atlas follows the screen's density.
        std::vector<std::pair<std::string, Image>> images;
        images.emplace_back("disc", decoder.DecodeSvg(DISC_SVG, 64, 64).value());
        images.emplace_back("square", decoder.DecodeSvg(SQUARE_SVG, 64, 64).value());
        atlas = std::make_unique<SpriteAtlas>(images);
    }
    // The name serves both as the object's name and as the key into the atlas, so it must be one
    // of the two images added above.
    SpriteRenderer& Place(const char* name, glm::vec3 position, float size) {
        GameObject& object = Root(name);
        object.transform().localPosition(position);
        return object.AddBehaviour<SpriteRenderer>(atlas->Find(name), glm::vec2(size));
    }

    // The renderers hold sprites found in this atlas, so it has to stay alive for as long as
    // frames are drawn.
    std::unique_ptr<SpriteAtlas> atlas;
};

TEST_F(SpriteTest, SpritesOfOneAtlasDrawInOneCallEachShowingItsOwnImage) {
    Camera& camera = TopCamera();
    ASSERT_EQ(atlas->size(), 2u);
    EXPECT_EQ(atlas->texture().width(), 256);  // two 64s and the padding between them pass 128
    // Six columns and ten rows, 0.9 apart, from (-2.25, -4.5) for i = 0 to (2.25, 3.6) for i = 59,
    // all within the camera's view. Discs and squares alternate, so a single draw call is possible
    // only if both images share one texture.
    for (int i = 0; i < 60; ++i)
        Place(i % 2 == 0 ? "disc" : "square", {-2.25f + (i % 6) * 0.9f, -4.5f + (i / 6) * 0.9f, 0.0f}, 0.8f);

    const Image image = Draw();
    Save(image, "sprites.png");
    EXPECT_EQ(world.FindModule<RenderWorld>()->lastDrawCalls(), 1);
    // The centres of sprites 0 and 1, the first disc and the first square.
    const glm::vec3 disc{-2.25f, -4.5f, 0.0f};
    const glm::vec3 square{-1.35f, -4.5f, 0.0f};
    EXPECT_THAT(At(image, camera, disc), NearColor(Color(1, 0, 0, 1)));
    // The disc's radius is 0.8 * 15 / 32 = 0.375, while this point lies about 0.51 from the
    // centre. It is still inside the 0.8 wide quad, so it shows that the image's transparent
    // corner lets the background through.
    EXPECT_THAT(At(image, camera, disc + glm::vec3(0.36f, 0.36f, 0.0f)),
                NearColor(BACKGROUND));  // outside the circle
    EXPECT_THAT(At(image, camera, square), NearColor(Color(0, 0, 1, 1)));
    EXPECT_THAT(At(image, camera, square + glm::vec3(0.36f, -0.36f, 0.0f)), NearColor(Color(0, 0, 1, 1)));
}

TEST_F(SpriteTest, HigherSortingOrderDrawsOnTopWhateverTheOrderOfCreation) {
    Camera& camera = TopCamera();
    // The square is made first but has the higher order. If creation order decided, the red disc
    // would cover it.
    Place("square", {0.0f, 0.0f, 0.0f}, 2.0f).sortingOrder = 5;
    Place("disc", {0.0f, 0.0f, 0.0f}, 2.0f).sortingOrder = 0;
    SpriteRenderer& tinted = Place("square", {1.8f, 3.0f, 0.0f}, 1.0f);
    // White keeps the sprite's own colour and the alpha halves it. Blue comes out as 0.2 * 0.5 +
    // 0.5 = 0.6, and red as 0.1 * 0.5 = 0.05.
    tinted.color = Color(1.0f, 1.0f, 1.0f, 0.5f);

    const Image image = Draw();
    EXPECT_THAT(At(image, camera, {0.0f, 0.0f, 0.0f}), NearColor(Color(0, 0, 1, 1)));
    // Half over the background: alpha blending, not replacing.
    EXPECT_THAT(At(image, camera, {1.8f, 3.0f, 0.0f}),
                NearColor(Color(BACKGROUND.r * 0.5f, BACKGROUND.g * 0.5f, BACKGROUND.b * 0.5f + 0.5f, 1.0f)));
}

TEST_F(SpriteTest, ScreenQuadsDrawInPixelsFromTheTopLeftAfterTheCameras) {
    TopCamera();
    world.stages().Add(
        FrameStage::Present, "overlay",
        [this] {
            SpriteBatch& batch = graphics.batch();
            // The cameras have drawn already, and depth values they left behind must not hide the
            // overlay.
            glDisable(GL_DEPTH_TEST);
            batch.Begin(PixelProjection(graphics.screenSize()));
            batch.Use(graphics.spriteMaterial(), atlas->texture());
            const Sprite& square = *atlas->Find("square");
            const std::uint32_t white = PackColor(Color(1.0f));
            // Corners go round from the top left, with y growing downwards, and each has the
            // matching corner of the sprite's uv rectangle. The quad covers x from 10 to 40 and y
            // from 20 to 50.
            batch.Quad(
                {{10, 20, 0}, square.uvMin, white}, {{40, 20, 0}, {square.uvMax.x, square.uvMin.y}, white},
                {{40, 50, 0}, square.uvMax, white}, {{10, 50, 0}, {square.uvMin.x, square.uvMax.y}, white});
            batch.End();
        },
        RenderWorld::DRAW_ORDER + 1);
    const Image image = Draw();
    // The first two samples lie just inside opposite corners, the last two just past the right and
    // bottom edges. A flipped y axis or a shifted origin would fail at least one of them.
    EXPECT_THAT(image.Pixel(11, 21), NearColor(Color(0, 0, 1, 1)));
    EXPECT_THAT(image.Pixel(39, 49), NearColor(Color(0, 0, 1, 1)));
    EXPECT_THAT(image.Pixel(41, 21), NearColor(BACKGROUND));
    EXPECT_THAT(image.Pixel(11, 51), NearColor(BACKGROUND));
}

TEST_F(SpriteTest, UnknownSvgDecodesToNothing) {
    SdlImageDecoder decoder;
    EXPECT_FALSE(decoder.DecodeSvg("not an image", 16, 16).has_value());
    // The image itself is valid here; the zero width alone makes decoding give nothing.
    EXPECT_FALSE(decoder.DecodeSvg(DISC_SVG, 0, 16).has_value());
    EXPECT_EQ(atlas->Find("missing"), nullptr);
}

}  // namespace
}  // namespace engine::testing
