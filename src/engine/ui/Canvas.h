#pragma once
/// The root of a screen of ui: its rectangle is the whole screen, scaled so that it is
/// REFERENCE_WIDTH canvas units wide, its height following the screen's aspect. Canvases draw
/// over the cameras, lower sortingOrder first, and touches reach the highest first.
///
/// The canvas's object needs a UiRect (CreateCanvas makes both); the canvas's own
/// transform is ignored: canvas space starts at its object.

#include "engine/core/Device.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace engine {

class Scene;

class Canvas final : public Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 900.0f;  // canvas units across the screen

    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float scale() const;
    /// The canvas in its own units: REFERENCE_WIDTH across.
    Vec2 size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scale(); }
    Vec2 CanvasToScreen(Vec2 point) const { return point * scale(); }
    /// The screen's safe area in canvas units.
    Rect safeArea() const;

    UiRect& uiRect() const { return *gameObject().Get<UiRect>(); }

    /// Lays out every element below, from the top down.
    void LayOut();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A root object with a canvas and its rectangle.
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
/// A child with a rectangle, stretched over its parent's unless placed otherwise.
UiRect& CreateElement(GameObject& parent, std::string name);

/// Fits its rectangle's anchors to the screen's safe area once, when created; the object should
/// be a direct child of the canvas.
class SafeAreaFitter final : public Behaviour {
protected:
    void OnCreate() override;
};

}  // namespace engine
