/*
 * Computes a ui element's size and position from its parent's rectangle and converts points
 * between element, canvas and screen space. LayOut stores the size and writes the position to the
 * transform; the conversions then read that size and the current transforms up to the canvas, so
 * they reflect the last layout plus any later movement.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    Rect result{glm::max(min, other.min), glm::min(max, other.max)};
    // Rectangles that do not meet give an empty result instead of a negative size: 0 to 10 with 20
    // to 30 becomes 20 to 20.
    result.max = glm::max(result.max, result.min);
    return result;
}

void UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void UiRect::Stretch(float left, float top, float right, float bottom) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    const Vec2 offsetMin{left, top};
    const Vec2 offsetMax{-right, -bottom};
    sizeDelta = offsetMax - offsetMin;
    // Uses the pivot as it is now, so set the pivot before calling. Margins of 10 all round with a
    // centred pivot give a sizeDelta of -20 and a position of 0.
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

Rect UiRect::rect() const {
    return {-_size * pivot, _size * (Vec2(1.0f) - pivot)};
}

Canvas* UiRect::canvas() const {
    for (GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        if (Canvas* found = object->Get<Canvas>()) return found;
    }
    return nullptr;
}

UiRect* UiRect::parentRect() const {
    if (gameObject().Get<Canvas>() != nullptr) return nullptr;
    GameObject* parent = gameObject().parent();
    return parent == nullptr ? nullptr : parent->Get<UiRect>();
}

glm::mat4 UiRect::CanvasMatrix() const {
    glm::mat4 matrix(1.0f);
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        if (object->Get<Canvas>() != nullptr) break;  // the canvas itself is the origin
        // Each ancestor multiplies from the left, so a point passes through the element's own
        // transform first.
        matrix = object->transform().localMatrix() * matrix;
    }
    return matrix;
}

Rect UiRect::CanvasBounds() const {
    const glm::mat4 matrix = CanvasMatrix();
    const Rect local = rect();
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (Vec2 corner :
         {local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
        const Vec2 point(matrix * glm::vec4(corner, 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

bool UiRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const Canvas* on = canvas();
    if (on == nullptr) return false;
    const glm::mat4 matrix = CanvasMatrix();
    // The element's plane is z = its own 0; a flat (zero-scaled) element has no inverse.
    const float determinant = matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0];
    // On failure local is left unwritten, so callers must check the result.
    if (std::abs(determinant) < 1e-12f) return false;
    const glm::mat4 inverse = glm::inverse(matrix);
    local = Vec2(inverse * glm::vec4(on->ScreenToCanvas(screen), 0.0f, 1.0f));
    return true;
}

Vec2 UiRect::ScreenCenter() const {
    const Canvas* on = canvas();
    if (on == nullptr) return Vec2(0.0f);
    const Vec2 point(CanvasMatrix() * glm::vec4(rect().center(), 0.0f, 1.0f));
    return on->CanvasToScreen(point);
}

Vec2 UiRect::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin = -parentPivot * parentSize;
    return parentMin + glm::mix(anchorMin, anchorMax, pivot) * parentSize;
}

void UiRect::LayOut(Vec2 parentSize, Vec2 parentPivot) {
    Transform& placement = transform();
    // Someone else moved the element since we placed it: that move is its new anchored position.
    if (_laidOut && placement.revision() != _revision)
        anchoredPosition = Vec2(placement.localPosition()) - _reference;
    _reference = AnchorReference(parentSize, parentPivot);
    // A negative sizeDelta larger than the anchors' span gives size zero, never an inverted
    // rectangle.
    _size = glm::max((anchorMax - anchorMin) * parentSize + sizeDelta, Vec2(0.0f));
    const Vec3 position = placement.localPosition();
    const Vec3 wanted(_reference + anchoredPosition, position.z);
    if (wanted != position) placement.localPosition(wanted);
    // Read after the write above, so that the layout's own move is not taken for an outside one
    // next time.
    _revision = placement.revision();
    _laidOut = true;
}

void UiRect::LayOutAsCanvas(Vec2 canvasSize) {
    _size = canvasSize;
    // A zero pivot makes the root's rectangle run from the origin to canvasSize, matching canvas
    // space.
    pivot = Vec2(0.0f);
}

}  // namespace engine
