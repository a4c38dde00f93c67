/*
 * Sizes a canvas from the screen and lays out the rectangles below it, parents before children.
 * Sizes hang on one factor, screen width over REFERENCE_WIDTH, which turns pixels into canvas
 * units. An enabled canvas is registered with the world's Ui, and the two free functions build the
 * objects this layout walks.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// The given rectangle must already be laid out, since the children resolve against its size and
// pivot. An inactive child, or one without a UiRect, is skipped together with everything under it.
void LayOutChildren(GameObject& object, UiRect& rect) {
    if (auto* group = object.Get<LayoutGroup>(); group != nullptr && group->isActiveAndEnabled())
        group->Arrange(rect);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.activeSelf()) continue;
        UiRect* childRect = child.Get<UiRect>();
        if (childRect == nullptr) continue;
        childRect->LayOut(rect.size(), rect.pivot);
        LayOutChildren(child, *childRect);
    }
}

}  // namespace

// A screen 1800 pixels wide gives 2. A width of zero gives 1, so the divisions by the scale stay
// defined.
float Canvas::scale() const {
    const glm::ivec2 screen = Ui::Of(world()).screenSize();
    return screen.x > 0 ? static_cast<float>(screen.x) / REFERENCE_WIDTH : 1.0f;
}

Vec2 Canvas::size() const {
    return Vec2(Ui::Of(world()).screenSize()) / scale();
}

// Converts the two corners rather than position and extent: at scale 2, y 90 with height 3000
// becomes 45 to 1545.
Rect Canvas::safeArea() const {
    const PixelRect area = Ui::Of(world()).safeArea();
    const Vec2 min(static_cast<float>(area.x), static_cast<float>(area.y));
    const Vec2 extent(static_cast<float>(area.width), static_cast<float>(area.height));
    return {ScreenToCanvas(min), ScreenToCanvas(min + extent)};
}

void Canvas::LayOut() {
    UiRect* root = gameObject().Get<UiRect>();
    if (root == nullptr) return;
    root->LayOutAsCanvas(size());
    LayOutChildren(gameObject(), *root);
}

void Canvas::OnEnable() {
    Ui::Of(world()).Add(*this);
}

void Canvas::OnDisable() {
    Ui::Of(world()).Remove(*this);
}

Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateRoot(std::move(name));
    object.AddBehaviour<UiRect>();
    Canvas& canvas = object.AddBehaviour<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

UiRect& CreateElement(GameObject& parent, std::string name) {
    GameObject& object = parent.CreateChild(std::move(name));
    UiRect& rect = object.AddBehaviour<UiRect>();
    rect.Stretch();
    return rect;
}

void SafeAreaFitter::OnCreate() {
    UiRect* rect = gameObject().Get<UiRect>();
    Canvas* canvas = rect == nullptr ? nullptr : rect->canvas();
    if (canvas == nullptr) return;
    const Vec2 size = canvas->size();
    const Rect area = canvas->safeArea();
    // Anchors are fractions of the canvas: a safe area starting 80 units down a canvas 1600 high
    // gives anchorMin.y 0.05. The zeroed offsets below leave the rectangle exactly on its anchors.
    rect->anchorMin = area.min / size;
    rect->anchorMax = area.max / size;
    rect->sizeDelta = Vec2(0.0f);
    rect->anchoredPosition = Vec2(0.0f);
}

}  // namespace engine
