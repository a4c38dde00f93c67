/*
 * Tests the camera rig against real drawing: the texture each Init makes, the sizes and aspect it
 * sets, how world points fall on the screen, and what the final pass does to the picture. The
 * fixture builds the rig without calling Init, so a test can also look at the state before the
 * first room. Most tests then call Init, place flat coloured quads on the normal or the distortion
 * layer, and read single pixels back through the rig's own camera.
 */
#include "engine/render/RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/FinalShader.h"

namespace {

using engine::Color;
using engine::testing::NearColor;

// The two colours differ strongly in red and blue, so a single pixel tells which side of the seam
// it was taken from.
constexpr Color LEFT{0.9f, 0.2f, 0.1f, 1.0f};
constexpr Color RIGHT{0.1f, 0.3f, 0.9f, 1.0f};

class CameraTest : public engine::testing::RenderTest {
protected:
    CameraTest() : rig(BuildCameraRig(Root("CameraRig"))) {}

    // With no sprite the renderer is left with a plain rectangle of the given colour, so the
    // expected pixel is known in advance.
    engine::SpriteRenderer& Quad(glm::vec3 at, glm::vec2 size, Color color, int layer = 0) {
        engine::GameObject& object = Root("quad");
        object.transform().localPosition(at);
        auto& sprite = object.AddBehaviour<engine::SpriteRenderer>(nullptr, size, color);
        sprite.layer = layer;
        return sprite;
    }
    /// The size the camera systems give a room of this width on this screen.
    static float RoomSize(float width, glm::ivec2 screen) {
        // A room 7 wide on a 540 x 960 screen gives 4.5 × 960 ÷ 540 = 8, which is half the view's
        // height.
        return (width * 0.5f + 1.0f) * (static_cast<float>(screen.y) / static_cast<float>(screen.x));
    }

    CameraController& rig;
};

TEST_F(CameraTest, EachInitLeavesOneScreenSizedTextureThatTheRigDrawsInto) {
    EXPECT_EQ(rig.distortionTexture(), nullptr);
    EXPECT_EQ(rig.finalCamera->material(), nullptr);

    rig.Init(8.0f);
    const engine::RenderTexture* first = rig.distortionTexture();
    ASSERT_NE(first, nullptr);
    // The id is copied out as a number because the second Init frees the object that first points
    // at.
    const GLuint firstId = first->id();
    rig.Init(8.0f);
    const engine::RenderTexture* second = rig.distortionTexture();
    ASSERT_NE(second, nullptr);

    // GL may hand a deleted name out again, so this holds only if the new texture also got another
    // id than the old one.
    EXPECT_FALSE(glIsTexture(firstId));
    EXPECT_TRUE(glIsTexture(second->id()));
    EXPECT_EQ(glm::ivec2(second->width(), second->height()), engine::testing::SCREEN);
    EXPECT_FALSE(second->hasDepth());
    // The camera's target and the material's input must be the same texture, or the final pass
    // would read one that nothing draws into.
    EXPECT_EQ(rig.distortionCamera->target, second);
    ASSERT_NE(rig.finalCamera->material(), nullptr);
    EXPECT_EQ(rig.finalCamera->material()->GetTexture(FinalShader::DISTORTION_TEXTURE), second);
    EXPECT_EQ(&rig.finalCamera->material()->shader(), graphics.shaders().Find(FinalShader::NAME));

    // A change of screen between rooms is picked up by the next room.
    graphics.screenSize({200, 300});
    rig.Init(8.0f);
    EXPECT_EQ(glm::ivec2(rig.distortionTexture()->width(), rig.distortionTexture()->height()),
              glm::ivec2(200, 300));
}

TEST_F(CameraTest, SizeMovesBothCamerasAndInitSizeKeepsWhatInitWasGiven) {
    rig.Init(6.5f);
    EXPECT_EQ(rig.Size(), 6.5f);
    EXPECT_EQ(rig.InitSize(), 6.5f);
    // Setting the size later, as a zoom would, must reach both cameras, or the distortion would no
    // longer lie over the picture. The size from Init is kept apart, so there is a value to return
    // to.
    rig.Size(3.0f);
    EXPECT_EQ(rig.Size(), 3.0f);
    EXPECT_EQ(rig.distortionCamera->orthographicSize, 3.0f);
    EXPECT_EQ(rig.InitSize(), 6.5f);
    EXPECT_EQ(&rig.Camera(), rig.mainCamera);
}

TEST_F(CameraTest, AspectIsTheScreensWholeWidthOverHeight) {
    struct Case {
        glm::ivec2 screen;
        float aspect;
    };
    // The aspect is a whole-number division: 540 ÷ 960 gives 0, 960 ÷ 540 gives 1 and 1400 ÷ 500
    // gives 2. Every screen taller than it is wide therefore gets 0.
    for (const Case& c : {Case{{540, 960}, 0.0f}, Case{{960, 540}, 1.0f}, Case{{1000, 500}, 2.0f},
                          Case{{1400, 500}, 2.0f}, Case{{600, 600}, 1.0f}}) {
        graphics.screenSize(c.screen);
        // Init writes the aspect into the material, so the screen size has to be changed before
        // it.
        rig.Init(5.0f);
        EXPECT_EQ(rig.finalCamera->material()->GetFloat(FinalShader::ASPECT), c.aspect)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CameraTest, TheRoomsWholeWidthFitsTheScreenAtAnyHeroHeight) {
    for (const float width : {7.0f, 11.0f}) {
        rig.Init(RoomSize(width, engine::testing::SCREEN));
        for (const float heroY : {0.0f, 9.5f}) {
            rig.Transform().worldPosition({0.0f, heroY, 0.0f});
            const auto pixel = [&](glm::vec3 point) {
                return rig.Camera().WorldToScreen(point, engine::testing::SCREEN);
            };
            const float half = width * 0.5f;
            // A unit beyond each side wall lands on the screen's edges, the rig's point in the middle.
            EXPECT_NEAR(pixel({-half - 1.0f, heroY, 0.0f}).x, 0.0f, 0.5f);
            // For the room 7 wide, x = -4.5 falls on pixel 0 and x = 4.5 on the last edge. The
            // half pixel allowed covers rounding.
            EXPECT_NEAR(pixel({half + 1.0f, heroY, 0.0f}).x, engine::testing::SCREEN.x, 0.5f);
            EXPECT_NEAR(pixel({0.0f, heroY, 0.0f}).y, engine::testing::SCREEN.y * 0.5f, 0.5f);
            // A wall's top stays where its foot is across, and rises up the screen.
            const glm::vec2 foot = pixel({half, heroY + 2.0f, 0.0f});
            // One unit of negative z is one unit up from the floor.
            const glm::vec2 top = pixel({half, heroY + 2.0f, -1.0f});
            EXPECT_NEAR(top.x, foot.x, 0.5f);
            EXPECT_LT(top.y, foot.y);
            // The floor's depth is foreshortened by the tilt.
            const float unitDepth = pixel({0.0f, heroY, 0.0f}).y - pixel({0.0f, heroY + 1.0f, 0.0f}).y;
            const float unitWidth = pixel({1.0f, heroY, 0.0f}).x - pixel({0.0f, heroY, 0.0f}).x;
            // Moving one unit into the room covers fewer pixels than one unit across, by the
            // cosine of the tilt. Comparing the two leaves the screen's size and the room's width
            // out of the check.
            EXPECT_NEAR(unitDepth / unitWidth, std::cos(glm::radians(CameraController::TILT_DEGREES)), 1e-3f);
        }
    }
}

TEST_F(CameraTest, FinalPassWarpsThePictureWhereTheDistortionTextureSaysAndAddsItsGlow) {
    rig.Init(5.0f);
    // The two quads meet at x = 0 and are larger than the view, so there is no background for the
    // warp to pick up.
    Quad({-5.0f, 0.0f, 0.0f}, {10.0f, 20.0f}, LEFT);  // the room: red left of x = 0,
    Quad({5.0f, 0.0f, 0.0f}, {10.0f, 20.0f}, RIGHT);  // blue right of it
    // Just left of the seam, a patch that pulls the picture from the right; further up, a glow.
    Quad({-0.2f, 0.0f, 0.0f}, {0.4f, 1.0f}, Color(1.0f, FinalShader::NEUTRAL, 0.0f, 1.0f), DISTORTION_LAYER);
    // Red and green hold the shift and blue the glow. Both shifts are neutral here, so this patch
    // brightens without moving anything, while the one above has full red and no blue.
    Quad({-1.5f, 2.0f, 0.0f}, {1.0f, 1.0f}, Color(FinalShader::NEUTRAL, FinalShader::NEUTRAL, 0.5f, 1.0f),
         DISTORTION_LAYER);

    const engine::Image image = Draw();
    const engine::Camera& camera = rig.Camera();
    // The patch covers x from -0.4 to 0, and its middle lies on the red side. Blue can appear here
    // only if the pass fetched it from beyond the seam.
    EXPECT_THAT(At(image, camera, {-0.2f, 0.0f, 0.0f}), NearColor(RIGHT));  // pulled across the seam
    EXPECT_THAT(At(image, camera, {-0.2f, 1.5f, 0.0f}), NearColor(LEFT));   // beside the patch: as drawn
    EXPECT_THAT(At(image, camera, {0.5f, 0.0f, 0.0f}), NearColor(RIGHT));
    const Color glowing = At(image, camera, {-1.5f, 2.0f, 0.0f});
    // Red starts at 0.9 and is driven to its limit by the glow, so green, which starts at 0.2, is
    // what shows how much was added.
    EXPECT_GT(glowing.g, LEFT.g + 0.3f);
    EXPECT_GT(glowing.r, 0.99f);
    // The distortion layer reaches the picture only through the pass.
    EXPECT_THAT(At(image, camera, {-1.5f, 4.0f, 0.0f}), NearColor(LEFT));
}

TEST_F(CameraTest, BeforeTheFirstRoomTheMainCameraDrawsStraightToTheScreen) {
    Quad({0.0f, 0.0f, 0.0f}, {20.0f, 20.0f}, LEFT);
    // The white quad covers the same place as the red one. If the main camera drew the distortion
    // layer, the pixel would not stay red.
    Quad({0.0f, 0.0f, 0.0f}, {20.0f, 20.0f}, Color(1.0f, 1.0f, 1.0f, 1.0f), DISTORTION_LAYER);
    EXPECT_THAT(At(Draw(), rig.Camera(), {0.0f, 0.0f, 0.0f}), NearColor(LEFT));
}

TEST_F(CameraTest, DestroyingTheRigFreesItsTexture) {
    rig.Init(5.0f);
    // Read before the rig is destroyed, since the texture object cannot be asked for it
    // afterwards.
    const GLuint id = rig.distortionTexture()->id();
    rig.gameObject().Destroy();
    // A frame runs before the check to let the destruction be carried out.
    Frames(1);
    EXPECT_FALSE(glIsTexture(id));
}

}  // namespace
