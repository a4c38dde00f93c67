#pragma once
/// The anchored rectangle of a ui element, laid out in canvas units on the object's transform.
///
/// Canvas space has its origin at the top left of the canvas, x to the right and y down, like the
/// screen. An element's rectangle hangs from its parent's: the anchors are fractions of the
/// parent's rectangle (0, 0 its top left, 1, 1 its bottom right), the pivot a fraction of the
/// element's own. The element's size is the anchors' span of the parent plus sizeDelta, and its
/// pivot sits at the anchors' reference point (the anchors' span read at the pivot) plus
/// anchoredPosition.
///
/// Layout writes the pivot's place into the transform's local position (z is kept), so tweens of
/// the transform move an element as they move anything else: a write to the local position from
/// elsewhere becomes the new anchoredPosition at the next layout. Rotation and scale of the
/// transform turn and scale the element about its pivot.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace engine {

class Canvas;

/// An axis-aligned rectangle: min is the top left, max the bottom right.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

class UiRect final : public Behaviour {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    /// Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Anchors at the parent's corners, inset by the given margins (left, top, right, bottom).
    void Stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
    /// The edges relative to the anchors' corners: offsetMin to the top left one, offsetMax to the
    /// bottom right one.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }

    /// The rectangle in the element's own space (the pivot at the origin), as of the last layout.
    Rect rect() const;
    Vec2 size() const { return _size; }

    /// The canvas it lies on (the nearest one above or on its object), or null.
    Canvas* canvas() const;
    /// The parent's rectangle, or null for the canvas's own.
    UiRect* parentRect() const;
    /// From the element's own space to canvas space, from the transforms as they are now.
    glm::mat4 CanvasMatrix() const;
    /// The rectangle's bounds in canvas space.
    Rect CanvasBounds() const;
    /// A screen point (pixels from the top left) in the element's own space; none when it lies on
    /// no canvas or its transform is flat.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    /// The middle of the rectangle on the screen, in pixels.
    Vec2 ScreenCenter() const;

    /// Lays out this element in its parent's rectangle as it is now: size and local position.
    /// The canvas calls this from the top down; a layout group before its children.
    void LayOut(Vec2 parentSize, Vec2 parentPivot);
    /// Sets the size as the root of a canvas, whose rectangle is the canvas itself.
    void LayOutAsCanvas(Vec2 canvasSize);

private:
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;

    Vec2 _size{100.0f};
    Vec2 _reference{0.0f};        // where the anchors pointed at the last layout, in the parent's space
    std::uint64_t _revision = 0;  // of the transform, just after our last write
    bool _laidOut = false;
};

}  // namespace engine
