#pragma once
/// The ui of one world: the screen it lays out on, the canvases, the fonts and sprites the
/// graphics draw with, and the pointer events made from touches. A world module.
///
/// Each frame, in the present stage: layout of every canvas (LAYOUT_ORDER, after destruction and
/// scene changes), then drawing over the cameras (DRAW_ORDER). Touches are routed in the input
/// stage (see EventSystem). Nothing needs a window: without attached graphics the ui lays out and
/// takes touches but draws nothing.

#include "engine/core/Device.h"
#include "engine/core/Math.h"
#include "engine/scene/FrameStage.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Fonts;
class Graphic;
class Selectable;
class SpriteSheet;
class TouchQueue;

/// What a touch at a screen point would land on.
struct UiHit {
    Graphic* graphic = nullptr;  // the top raycast target there, or null
    Canvas* canvas = nullptr;    // its canvas
};

class Ui final : public WorldModule {
public:
    static constexpr int LAYOUT_ORDER = 900;  // in the present stage, before RenderWorld draws
    static constexpr int DRAW_ORDER = 1100;   // in the present stage, after RenderWorld draws
    static constexpr int INPUT_ORDER = 100;   // in the input stage, after the device's events

    explicit Ui(World& world);
    ~Ui() override;
    static Ui& Of(World& world) { return world.Module<Ui>(); }

    /// The screen in pixels and its safe area; the application sets them at start and on resize.
    void Screen(glm::ivec2 size, PixelRect safeArea);
    glm::ivec2 screenSize() const { return _screen; }
    PixelRect safeArea() const { return _safeArea; }

    /// Borrowed; labels draw nothing without fonts and images draw untextured without sprites.
    void fonts(Fonts* fonts) { _fonts = fonts; }
    Fonts* fonts() const { return _fonts; }
    void sprites(SpriteSheet* sheet) { _sprites = sheet; }
    SpriteSheet* sprites() const { return _sprites; }

    EventSystem& events() { return _events; }
    /// Routes the queue's events each frame in the input stage and clears it; it must outlive
    /// the world's frames.
    void AttachTouches(TouchQueue& touches);

    /// Lays out every canvas now; the present stage does it each frame.
    void LayOut();
    /// The top raycast target under the screen point, over every canvas.
    UiHit Raycast(Vec2 screen);
    /// Draws every canvas over what the cameras drew, when the render world has graphics.
    void Draw();
    /// Quads, textures and draw calls of the last Draw.
    std::size_t lastQuads() const { return _lastQuads; }
    std::size_t lastTextures() const { return _lastTextures; }
    int lastDrawCalls() const { return _lastDrawCalls; }

    /// Enabled canvases, lowest sorting order first.
    const std::vector<Canvas*>& canvases();
    /// Enabled controls in the order they were enabled.
    const std::vector<Selectable*>& selectables() const { return _selectables; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Selectable& selectable);
    void Remove(Selectable& selectable);

private:
    World& _world;
    std::vector<StageId> _stages;
    glm::ivec2 _screen{540, 960};
    PixelRect _safeArea{0, 0, 540, 960};
    Fonts* _fonts = nullptr;
    SpriteSheet* _sprites = nullptr;
    EventSystem _events;
    std::vector<Canvas*> _canvases;
    std::vector<Selectable*> _selectables;
    UiMesh _mesh;
    std::size_t _lastQuads = 0;
    std::size_t _lastTextures = 0;
    int _lastDrawCalls = 0;
};

/// Visits every element of the canvas that is active, in drawing order, with its placement and
/// whether touches and clicks may reach it there; when within is given (a canvas point), only
/// those whose masks leave that point visible.
struct UiVisit {
    GameObject& object;
    UiRect& rect;
    const UiPlacement& placement;
    bool blocksRaycasts;
    bool interactable;
};
void WalkCanvas(Canvas& canvas, const std::function<void(const UiVisit&)>& visit,
                std::optional<Vec2> within = std::nullopt);

/// Whether the controls at the object are in play: no group above it switches them off.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
