/*
 * Extends the touch-fed UiWorld with a window, a renderer, fonts and a sprite sheet made from SVG
 * text, and connects them to the world's render and ui modules, so that a test can look at what a
 * frame drew. The constructor does the wiring, Draw runs one frame and reads the screen back, and
 * Save writes such an image as a PNG.
 */
#pragma once
// A ui world that draws off screen, with the game's typeface and a sheet of simple sprites.

#include "UiFixture.h"

#include "engine/platform/SdlImages.h"
#include "engine/platform/TtfGlyphs.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/SpriteSheet.h"

#include <memory>

namespace engine::testing {

/// Rounded, mostly white shapes, so that an image's colour tints them.
inline std::vector<SvgSprite> SampleSprites() {
    // The viewBox matches the width and height, so a shape's coordinates are units of the 96 by 96
    // size that the sprites below declare.
    auto svg = [](const char* body) {
        return std::string(
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 "
                   "96\">") +
               body + "</svg>";
    };
    // For the button the rounded corner ends at 2 + 30 = 32, so a border of 32 keeps the curve out
    // of the middle third, the part that stretches.
    const Border rounded{32.0f, 32.0f, 32.0f, 32.0f};
    return {
        {"Panel",
         svg("<rect x='3' y='3' width='90' height='90' rx='30' fill='#ffffff' stroke='#7a5230' "
             "stroke-width='6'/>"),
         {96.0f, 96.0f},
         rounded},
        // A chunky key: a darker lip under a bright face.
        {"Button",
         svg("<rect x='2' y='10' width='92' height='84' rx='30' fill='#9a9a9a'/>"
             "<rect x='2' y='2' width='92' height='82' rx='30' fill='#ffffff'/>"
             "<rect x='14' y='10' width='68' height='18' rx='9' fill='#ffffff' fill-opacity='0.6'/>"),
         {96.0f, 96.0f},
         rounded},
        {"Cell",
         svg("<rect x='4' y='4' width='88' height='88' rx='22' fill='#ffffff' stroke='#c9b28f' "
             "stroke-width='6'/>"),
         {96.0f, 96.0f},
         {28.0f, 28.0f, 28.0f, 28.0f}},
        {"Gem",
         svg("<polygon points='48,6 88,36 72,90 24,90 8,36' fill='#ffffff' stroke='#555555' "
             "stroke-width='5'/>"
             "<polygon points='48,18 74,38 48,52 22,38' fill='#dddddd'/>"),
         {96.0f, 96.0f},
         {}},
        {"Pill",
         svg("<rect x='2' y='30' width='92' height='36' rx='18' fill='#ffffff'/>"),
         {96.0f, 96.0f},
         {20.0f, 30.0f, 20.0f, 30.0f}},
        {"Dot", svg("<circle cx='48' cy='48' r='40' fill='#ffffff'/>"), {96.0f, 96.0f}, {}},
    };
}

constexpr Color BACKDROP{0.16f, 0.13f, 0.22f, 1.0f};

class RenderedUi : public UiWorld {
public:
    // UiWorld is constructed first, so the canvas exists by the time the sheet asks for its scale.
    explicit RenderedUi(glm::ivec2 screen = PHONE)
        : UiWorld(screen),
          window(WindowOptions{.title = "ui", .size = screen, .resizable = false}),
          graphics(window.drawableSize()),
          fonts([](int size) { return OpenFont(CINDERDEEP_FONT, size); }),
          sheet(SampleSprites(), decoder, canvas->scale()) {
        world.Module<RenderWorld>().Attach(&graphics);
        world.bootScene().CreateRoot("Camera").AddBehaviour<Camera>().background = BACKDROP;
        Ui::Of(world).fonts(&fonts);
        Ui::Of(world).sprites(&sheet);
    }
    // The renderer is a member here and the world belongs to the base, so the renderer is
    // destroyed first; detaching it keeps the world from holding a dangling pointer.
    ~RenderedUi() { world.Module<RenderWorld>().Attach(nullptr); }

    Image Draw() {
        Frame();
        return graphics.ReadScreen();
    }
    static void Save(const Image& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(SavePng(image, std::string(CINDERDEEP_SHOTS) + "/" + name, &error)) << error;
    }

    // Declaration order is construction order: graphics needs the window's drawable size, and the
    // sheet needs the decoder.
    Window window;
    Graphics graphics;
    SdlImageDecoder decoder;
    Fonts fonts;
    SpriteSheet sheet;
};

}  // namespace engine::testing
