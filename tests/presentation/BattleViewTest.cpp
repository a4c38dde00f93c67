// The battle as the player sees it: the camera rig over a small room with a shock ring in the
// distortion layer, and the joystick held over it. Saves battle-view.png and battle-view-calm.png.

#include "engine/render/RenderFixture.h"

#include "ecs/Contexts.h"
#include "ecs/battle/InputComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/FinalShader.h"
#include "presentation/hud/Joystick.h"
#include "presentation/hud/JoystickArt.h"

#include <cmath>
#include <memory>

namespace {

using engine::Color;
using engine::Vec2;

// The screen the rig, the canvas and the touches share. It is 540 pixels wide and shows 11 world
// units, so one unit takes about 49 pixels.
constexpr glm::ivec2 WINDOW{540, 960};
// The open floor between the side walls; the walls' own unit on each side comes on top of it,
// which makes 11.
constexpr float ROOM_WIDTH = 9.0f;
constexpr float ROOM_BOTTOM = -8.0f;  // the test's room reaches below the screen, so the joystick
constexpr float ROOM_TOP = 16.0f;     // lies over its floor
constexpr Color FLOOR_LIGHT{0.62f, 0.66f, 0.52f, 1.0f};
constexpr Color FLOOR_DARK{0.55f, 0.60f, 0.46f, 1.0f};
constexpr Color WALL{0.56f, 0.50f, 0.64f, 1.0f};
constexpr Vec2 RING_AT{1.0f, 5.5f};
constexpr float RING_SIZE = 4.0f;

/// A floor of one-unit tiles, so that a warp shows in its lines.
engine::Image Tiles(int tiles, int pixelsPerTile) {
    // With 24 tiles of 16 pixels the image is 384 x 384, the size written by hand into floorSprite
    // in BuildRoom.
    engine::Image image(tiles * pixelsPerTile, tiles * pixelsPerTile);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool light = ((x / pixelsPerTile) + (y / pixelsPerTile)) % 2 == 0;
            // The first row and column of every tile are darkened, so each tile carries its lines
            // on two sides only and neighbours share them.
            const bool grout = x % pixelsPerTile == 0 || y % pixelsPerTile == 0;
            image.SetPixel(x, y, grout ? FLOOR_DARK * 0.85f : light ? FLOOR_LIGHT : FLOOR_DARK);
        }
    }
    return image;
}

// Members initialise in declaration order, and the constructor counts on it: the decoder stands
// before the sheet that is given it, and the rig comes last. The room and the joystick are built
// in the constructor's body, once the textures and the sheet exist.
class BattleViewTest : public engine::testing::RenderTest {
protected:
    BattleViewTest()
        : RenderTest(WINDOW),
          floorTexture(Tiles(24, 16), engine::TextureFilter::Nearest),
          ringTexture(FinalShader::RingImage(128, 0.35f)),
          sheet(JoystickArt::Sprites(), decoder,
                static_cast<float>(WINDOW.x) / engine::Canvas::REFERENCE_WIDTH),
          rig(BuildCameraRig(Root("CameraRig"))) {
        engine::Ui::Of(world).Screen(WINDOW, {0, 0, WINDOW.x, WINDOW.y});
        engine::Ui::Of(world).AttachTouches(touches);
        engine::Ui::Of(world).sprites(&sheet);
        // The direction starts at zero, so the non-zero direction checked at the end of the test
        // can only come from the drag.
        contexts.input().SetJoystickInput(Vec2(0.0f), JoystickState::None, false, false);
        BuildRoom();
        BuildJoystick();
        // Half the view's height: (4.5 + 1) × 960 ÷ 540 is about 9.78. The width shown is then 2 ×
        // 9.78 × 540 ÷ 960 = 11 units, the room and its two walls.
        const float size = (ROOM_WIDTH * 0.5f + 1.0f) * (static_cast<float>(WINDOW.y) / WINDOW.x);
        rig.Init(size);
        // 4 is the middle of the room, halfway between -8 and 16. The sideways position stays 0,
        // since the walls stand evenly about it.
        rig.Transform().worldPosition({0.0f, 4.0f, 0.0f});
    }

    // The root marks the spot on the floor and carries the shadow; the visible part is a child.
    // Negative z points up from the floor, so the child is raised by half its depth: a part 1.6
    // deep has its centre at -0.8 and its foot at 0.
    engine::GameObject& Model(glm::vec3 at, glm::vec3 scale, engine::Primitive primitive, Color color) {
        engine::GameObject& root = Root("model");
        root.transform().localPosition(at);
        root.AddBehaviour<engine::BlobShadow>(std::max(scale.x, scale.y) * 1.4f);
        engine::GameObject& part = root.CreateChild("part");
        part.transform().localPosition({0.0f, 0.0f, -scale.z * 0.5f});
        part.transform().localScale(scale);
        part.AddBehaviour<engine::MeshRenderer>(primitive, color);
        return root;
    }

    void BuildRoom() {
        engine::GameObject& floor = Root("floor");
        floor.transform().localPosition({0.0f, (ROOM_BOTTOM + ROOM_TOP) * 0.5f, 0.0f});
        // The renderer is given this sprite's address and the sprite the texture's, which is why
        // both are members and not locals of this method.
        floorSprite = engine::Sprite{&floorTexture, {0.0f, 0.0f}, {1.0f, 1.0f}, {384, 384}};
        auto& tiles = floor.AddBehaviour<engine::SpriteRenderer>(&floorSprite, Vec2(ROOM_TOP - ROOM_BOTTOM),
                                                                 Color(1.0f));
        tiles.sortingOrder = -200;
        // y runs from -7.5 to 15.5, which gives 24 blocks a side. Halves and whole steps are exact
        // in a float, so the loop cannot gain or lose a block by rounding.
        for (float y = ROOM_BOTTOM + 0.5f; y < ROOM_TOP; y += 1.0f) {
            // The blocks are centred on x = -5 and x = 5 and each covers one unit, so their inner
            // faces stand at -4.5 and 4.5 and their outer ones at -5.5 and 5.5.
            for (const float x : {-ROOM_WIDTH * 0.5f - 0.5f, ROOM_WIDTH * 0.5f + 0.5f})
                Model({x, y, 0.0f}, glm::vec3(1.0f), engine::Primitive::Box, WALL);
        }
        Model({-2.0f, 7.5f, 0.0f}, glm::vec3(1.0f), engine::Primitive::Box, Color(0.85f, 0.55f, 0.3f, 1.0f));
        Model({-1.0f, 7.5f, 0.0f}, glm::vec3(1.0f), engine::Primitive::Box, Color(0.85f, 0.55f, 0.3f, 1.0f));
        Model({2.5f, 2.5f, 0.0f}, {0.8f, 0.8f, 1.6f}, engine::Primitive::Box, Color(0.4f, 0.7f, 0.9f, 1.0f));
        Model({0.0f, 3.5f, 0.0f}, {0.7f, 0.7f, 1.4f}, engine::Primitive::Capsule,
              Color(0.2f, 0.45f, 0.9f, 1.0f));

        engine::GameObject& ring = Root("ring");
        ring.transform().localPosition({RING_AT, 0.0f});
        ringSprite = engine::Sprite{&ringTexture, {0.0f, 0.0f}, {1.0f, 1.0f}, {128, 128}};
        ringRenderer = &ring.AddBehaviour<engine::SpriteRenderer>(&ringSprite, Vec2(RING_SIZE), Color(1.0f));
        // On this layer the ring is drawn into the distortion texture and not into the picture; it
        // shows only by what the final pass makes of it.
        ringRenderer->layer = DISTORTION_LAYER;
    }

    void BuildJoystick() {
        engine::Canvas& canvas = engine::CreateCanvas(world.bootScene(), "Hud");
        engine::UiRect& area = engine::CreateElement(canvas.gameObject(), "Joystick");
        area.Stretch(0.0f, canvas.size().y * 0.55f, 0.0f, 0.0f);
        engine::GameObject& object = area.gameObject();
        // The object is inactive while it is put together and is switched on at the end, so that
        // the joystick starts with its position and both pads in place.
        object.SetActive(false);
        // A colour of zero makes the touch area itself invisible; only the two pads are seen.
        object.AddBehaviour<engine::UiImage>().color = Color(0.0f);
        joystick = &object.AddBehaviour<Joystick>(contexts);
        // Set before the pads are made, because the helper below reads it to place them.
        joystick->startPosition = Vec2(0.0f, 180.0f);
        const auto pad = [&](const char* name, float size) -> engine::UiRect& {
            engine::UiRect& rect = engine::CreateElement(object, name);
            rect.Place(Vec2(0.5f), joystick->startPosition, Vec2(size));
            // The pads lie over the touch area, so they are taken out of the hit test and leave
            // the touch to it.
            rect.gameObject().AddBehaviour<engine::UiImage>(sheet.Find(name)).raycastTarget = false;
            return rect;
        };
        joystick->padBackground = &pad(JoystickArt::BASE, JoystickArt::BASE_SIZE);
        joystick->padController = &pad(JoystickArt::KNOB, JoystickArt::KNOB_SIZE);
        object.SetActive(true);
    }

    // The picture is the one RunFrame drew. The joystick is updated by hand after it, so what a
    // touch changes there shows from the next call on.
    engine::Image Frame() {
        world.RunFrame(engine::testing::FRAME);
        joystick->OnUpdate();
        return graphics.ReadScreen();
    }
    static Color Pixel(const engine::Image& image, Vec2 at) {
        return image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    Contexts contexts;
    engine::TouchQueue touches;
    engine::Texture floorTexture;
    engine::Texture ringTexture;
    engine::Sprite floorSprite;
    engine::Sprite ringSprite;
    engine::SdlImageDecoder decoder;
    engine::SpriteSheet sheet;
    CameraController& rig;
    engine::SpriteRenderer* ringRenderer = nullptr;
    Joystick* joystick = nullptr;
};

// The same scene is captured twice, without and with the ring and the touch, and the checks
// compare the two pictures pixel by pixel at chosen points.
TEST_F(BattleViewTest, TheRoomFillsTheWidthTheRingWarpsTheFloorAndTheHeldJoystickReads) {
    ringRenderer->gameObject().SetActive(false);
    const engine::Image calm = Frame();
    Save(calm, "battle-view-calm.png");
    ringRenderer->gameObject().SetActive(true);

    const Vec2 press{180.0f, 760.0f};
    // The press gets a frame to itself before the finger moves, so the joystick sees a press and
    // then a drag.
    touches.Down(0, press);
    Frame();
    // 75 pixels from the press, up and to the right, since screen y grows downwards.
    const Vec2 knob = press + Vec2(60.0f, -45.0f);
    touches.Move(0, knob);
    for (int i = 0; i < 30; ++i) Frame();  // the fade settles
    const engine::Image held = Frame();
    Save(held, "battle-view.png");

    // The side walls stand just inside the screen's edges, the floor's sides beyond them.
    const engine::Camera& camera = rig.Camera();
    EXPECT_NEAR(camera.WorldToScreen({-ROOM_WIDTH * 0.5f - 1.0f, 4.0f, 0.0f}, WINDOW).x, 0.0f, 0.5f);
    EXPECT_NEAR(camera.WorldToScreen({ROOM_WIDTH * 0.5f + 1.0f, 4.0f, 0.0f}, WINDOW).x, WINDOW.x, 0.5f);

    // Where the ring's band lies the picture is warped and brightened; well inside and outside it
    // the floor is as drawn.
    const Vec2 band = camera.WorldToScreen({RING_AT.x + RING_SIZE * 0.5f * 0.82f, RING_AT.y, 0.0f}, WINDOW);
    // The ring reaches 2 units from its centre. This point lies 4 below it, at (1, 1.5), while the
    // band is sampled at 82% of the radius, at (2.64, 5.5).
    const Vec2 outside = camera.WorldToScreen({RING_AT.x, RING_AT.y - RING_SIZE, 0.0f}, WINDOW);
    const Color bandHeld = Pixel(held, band), bandCalm = Pixel(calm, band);
    // Both samples come from the same pixel, so the floor's own colour drops out and only the
    // ring's effect is measured.
    EXPECT_GT(bandHeld.r + bandHeld.g + bandHeld.b, bandCalm.r + bandCalm.g + bandCalm.b + 0.2f);
    EXPECT_THAT(Pixel(held, outside), engine::testing::NearColor(Pixel(calm, outside)));

    // The knob sits under the finger, warm and bright over the floor.
    const Color underFinger = Pixel(held, knob);
    // The lighter floor tile has a red of 0.62, so bare floor cannot pass this.
    EXPECT_GT(underFinger.r, 0.8f);
    EXPECT_GT(underFinger.g, 0.55f);
    EXPECT_LT(underFinger.b, 0.7f);
    EXPECT_GT(glm::length(contexts.input().joystickInput()->direction), 0.0f);
}

}  // namespace
