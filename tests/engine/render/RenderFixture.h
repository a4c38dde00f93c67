/*
 * Gives each test its own window, graphics and world, so it can place objects, run frames and look
 * at the colours that come out. A test makes a camera with TopCamera, adds objects to the boot
 * scene and calls Draw, which runs a frame and reads the screen back. At then uses the same camera
 * to find the pixel of a world point, and NearColor compares the colour found there.
 */
#pragma once
// A world that draws off screen into a small portrait window, with helpers to look at pixels.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/SdlImages.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine::testing {

constexpr float FRAME = 1.0f / 60.0f;
constexpr glm::ivec2 SCREEN{270, 480};
constexpr Color BACKGROUND{0.1f, 0.1f, 0.2f, 1.0f};

class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(glm::ivec2 size = SCREEN)
        : window(WindowOptions{.title = "test", .size = size, .resizable = false}),
          graphics(window.drawableSize()),
          world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        // Root creates its objects in the boot scene, so that scene has to be loaded before a test
        // body runs.
        world.LoadBootScene("Boot");
        world.Module<RenderWorld>().Attach(&graphics);
    }

    GameObject& Root(std::string name = "object") { return world.bootScene().CreateRoot(std::move(name)); }

    /// A camera straight above the floor at the origin, seeing `halfHeight` units up and down.
    Camera& TopCamera(float halfHeight = 5.0f) {
        GameObject& object = Root("camera");
        object.transform().localPosition({0.0f, 0.0f, -20.0f});
        Camera& camera = object.AddBehaviour<Camera>();
        // With 5 units each way, 480 pixels show 10 units, or 48 pixels per unit. The 270 pixel
        // width then shows x from about -2.8 to 2.8.
        camera.orthographicSize = halfHeight;
        camera.background = BACKGROUND;
        return camera;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(FRAME);
    }
    // Runs a whole frame, so updates and delayed calls move on as well as the picture.
    Image Draw() {
        world.RunFrame(FRAME);
        return graphics.ReadScreen();
    }
    /// The pixel where a floor point of the top camera lands.
    static Color At(const Image& image, const Camera& camera, glm::vec3 world) {
        const glm::vec2 pixel = camera.WorldToScreen(world, {image.width, image.height});
        const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            ADD_FAILURE() << "(" << world.x << ", " << world.y << ") is off the screen";
            // No channel of a real colour is negative, so a NearColor check on this value fails
            // too.
            return Color(-1.0f);
        }
        return image.Pixel(x, y);
    }
    static void Save(const Image& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(SavePng(image, std::string(CINDERDEEP_SHOTS) + "/" + name, &error)) << error;
    }

    // Members are built in this order: graphics needs the window's size, and world is handed clock
    // and random. World comes last so that it is destroyed first, while the things it uses still
    // exist.
    Window window;
    Graphics graphics;
    ManualClock clock{0};
    Random random{3};
    World world;
};

/// Colours equal within a byte or two of rounding.
MATCHER_P(NearColor, expected, "") {
    // About 0.012 per channel, alpha included.
    const float tolerance = 3.0f / 255.0f;
    for (int c = 0; c < 4; ++c) {
        if (std::abs(arg[c] - expected[c]) > tolerance) {
            *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a << ")";
            return false;
        }
    }
    return true;
}

}  // namespace engine::testing
