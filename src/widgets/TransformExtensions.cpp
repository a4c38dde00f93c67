/*
 * Looks objects up by name in the scene tree, measures ui elements in one another's spaces, and
 * edits their margins and drawing layers. A textual path is cut into names, and each name is
 * searched for below the object found for the one before. The bounds functions share one route:
 * four local corners go through the element's canvas matrix, and for relative bounds through the
 * other's inverse, before a box is fitted around them.
 */
#include "widgets/TransformExtensions.h"

#include "engine/render/BatchedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace TransformExtensions {

// Destruction waits for the end of the frame, so the child count holds still while the index runs
// up, and new children added this frame stand beside the old ones until then.
engine::GameObject& Clear(engine::GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) object.child(i).Destroy();
    return object;
}

// After the direct children, one child's subtree is searched to its bottom before the next
// child's. With children A and B, a match at A/X/T is returned ahead of one at B/T.
engine::GameObject* FindDeepChild(engine::GameObject& searchRoot, std::string_view name) {
    if (engine::GameObject* direct = searchRoot.FindChild(name)) return direct;
    for (std::size_t i = 0; i < searchRoot.childCount(); ++i) {
        if (engine::GameObject* found = FindDeepChild(searchRoot.child(i), name)) return found;
    }
    return nullptr;
}

engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root, std::string_view path,
                                    std::string_view separators) {
    if (separators.empty()) separators = DEFAULT_PATH_SEPARATORS;
    std::vector<std::string> nodes;
    std::size_t start = 0;
    // With "/" as separator, "a//b" yields a, an empty part that is dropped, then b. An empty path
    // yields no names, which resolves to the given root itself, or to null without one.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of(separators, start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) nodes.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return FindChildByPath(world, root, nodes);
}

engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root,
                                    std::span<const std::string> pathNodes) {
    std::size_t node = 0;
    if (root == nullptr) {
        if (pathNodes.empty()) return nullptr;
        root = world.FindActiveObject(pathNodes[0]);
        node = 1;
    }
    // The first match for a name is final: when the next name is missing below it, no other object
    // of the earlier name is tried. A failed lookup ends the loop with null.
    for (; root != nullptr; ++node) {
        if (node == pathNodes.size()) return root;
        root = FindDeepChild(*root, pathNodes[node]);
    }
    return nullptr;
}

namespace {

/// The element's corners in its own space: top left, top right, bottom right, bottom left.
std::array<engine::Vec2, 4> LocalCorners(const engine::UiRect& rect) {
    engine::Rect r = rect.rect();
    return {r.min, engine::Vec2(r.max.x, r.min.y), r.max, engine::Vec2(r.min.x, r.max.y)};
}

engine::Vec2 Apply(const glm::mat4& matrix, engine::Vec2 point) {
    glm::vec4 moved = matrix * glm::vec4(point, 0.0f, 1.0f);
    return {moved.x, moved.y};
}

engine::Rect BoundsOf(const std::array<engine::Vec2, 4>& corners) {
    // Starts from a corner rather than from zero, which would stretch the box to the origin.
    engine::Rect box{corners[0], corners[0]};
    for (engine::Vec2 corner : corners) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

/// The corners of the element in the other's own space.
std::array<engine::Vec2, 4> CornersIn(const engine::UiRect& rect, const engine::UiRect& relativeTo) {
    glm::mat4 toCanvas = rect.CanvasMatrix();
    glm::mat4 fromCanvas = glm::inverse(relativeTo.CanvasMatrix());
    std::array<engine::Vec2, 4> corners = LocalCorners(rect);
    for (engine::Vec2& corner : corners) corner = Apply(fromCanvas, Apply(toCanvas, corner));
    return corners;
}

/// Moves one edge of the element, keeping the opposite one where it is.
void SetEdges(engine::UiRect& rect, engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    // The position is where the pivot lies, so it must follow the new size. With edges at 40 and
    // 240 and pivot 0.5, moving the left edge to 60 gives size 180 and position 150, and the right
    // edge stays at 240.
    rect.sizeDelta = offsetMax - offsetMin;
    rect.anchoredPosition = offsetMin + rect.sizeDelta * rect.pivot;
}

}  // namespace

engine::Rect GetWorldBounds(const engine::UiRect& rect) {
    std::array<engine::Vec2, 4> corners = LocalCorners(rect);
    glm::mat4 toCanvas = rect.CanvasMatrix();
    for (engine::Vec2& corner : corners) corner = Apply(toCanvas, corner);
    return BoundsOf(corners);
}

engine::Rect GetLocalBounds(const engine::UiRect& rect) {
    return BoundsOf(LocalCorners(rect));
}

engine::Rect GetRelativeBounds(const engine::UiRect& rect, const engine::UiRect& relativeTo) {
    return BoundsOf(CornersIn(rect, relativeTo));
}

bool FindRelativeRect(const engine::UiRect& rect, const engine::UiRect& relativeTo, engine::Rect& result) {
    const engine::Canvas* canvas = rect.canvas();
    if (canvas == nullptr || relativeTo.canvas() == nullptr) return false;
    glm::mat4 toCanvas = rect.CanvasMatrix();
    std::array<engine::Vec2, 4> corners = LocalCorners(rect);
    engine::Vec2 first;
    engine::Vec2 opposite;
    // Two diagonal corners are enough here, and they are not sorted into a box. The result is
    // written only after both conversions succeed, so on false the caller's rectangle is
    // untouched.
    if (!relativeTo.ScreenToLocal(canvas->CanvasToScreen(Apply(toCanvas, corners[0])), first) ||
        !relativeTo.ScreenToLocal(canvas->CanvasToScreen(Apply(toCanvas, corners[2])), opposite)) {
        return false;
    }
    result = {first, opposite};
    return true;
}

engine::Canvas* FindRootCanvas(engine::GameObject& object) {
    engine::Canvas* highest = nullptr;
    for (engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* canvas = at->Get<engine::Canvas>()) highest = canvas;
    }
    return highest;
}

engine::UiRect& Left(engine::UiRect& rect, float x) {
    SetEdges(rect, {x, rect.offsetMin().y}, rect.offsetMax());
    return rect;
}

// The offset is measured from the right anchor, so a margin of 40 is stored as -40 to move the
// edge inwards.
engine::UiRect& Right(engine::UiRect& rect, float x) {
    SetEdges(rect, rect.offsetMin(), {-x, rect.offsetMax().y});
    return rect;
}

engine::UiRect& Top(engine::UiRect& rect, float y) {
    SetEdges(rect, {rect.offsetMin().x, y}, rect.offsetMax());
    return rect;
}

engine::UiRect& Bottom(engine::UiRect& rect, float y) {
    SetEdges(rect, rect.offsetMin(), {rect.offsetMax().x, -y});
    return rect;
}

void SetLayerRecoursively(engine::GameObject& root, int layer) {
    for (std::size_t i = 0; i < root.behaviourCount(); ++i) {
        engine::Behaviour& behaviour = root.behaviour(i);
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(&behaviour)) mesh->layer = layer;
        if (auto* batched = dynamic_cast<engine::BatchedRenderer*>(&behaviour)) batched->layer = layer;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) SetLayerRecoursively(root.child(i), layer);
}

}  // namespace TransformExtensions
