#pragma once
// A world with one canvas on a portrait screen, fed touches through the same queue as the device.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

constexpr float FRAME = 1.0f / 60.0f;
constexpr glm::ivec2 PHONE{540, 960};  // 9:16, the window's own size

class UiWorld {
public:
    explicit UiWorld(glm::ivec2 screen = PHONE)
        : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        world.LoadBootScene("Boot");
        Ui::Of(world).Screen(screen, {0, 0, screen.x, screen.y});
        Ui::Of(world).AttachTouches(touches);
        canvas = &CreateCanvas(world.bootScene(), "Screen");
    }

    GameObject& root() const { return canvas->gameObject(); }

    /// An element anchored at a point of its parent, its pivot there too.
    UiRect& Element(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
        UiRect& rect = CreateElement(parent, std::move(name));
        rect.Place(anchor, position, size);
        return rect;
    }
    /// A button with a plain image, at its position from the canvas's top left.
    Button& MakeButton(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size = {200.0f, 100.0f}) {
        UiRect& rect = Element(parent, std::move(name), Vec2(0.0f), topLeft, size);
        rect.gameObject().AddBehaviour<UiImage>();
        return rect.gameObject().AddBehaviour<Button>();
    }
    Vec2 Pixels(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.RunFrame(FRAME);
    }
    /// Down and up at one point of the screen, a frame each.
    void Tap(Vec2 pixels) {
        touches.Down(0, pixels);
        Frame();
        touches.Up(0, pixels);
        Frame();
    }
    /// A finger dragged from one point to another in even steps, one a frame, and lifted.
    void Drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        touches.Down(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            touches.Move(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (lift) {
            touches.Up(0, to);
            Frame();
        }
    }

    ManualClock clock{0};
    Random random{1};
    World world;
    TouchQueue touches;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
