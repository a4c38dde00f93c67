#pragma once
/// Small helpers on scene objects that the screens share: emptying a container before it is
/// filled again, and finding an object by a path of names, as the tutorial names its targets.

#include "engine/scene/GameObject.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Canvas;
class UiRect;
class World;
struct Rect;
}  // namespace engine

namespace TransformExtensions {

/// The separators of a path when none are given.
inline constexpr std::string_view DEFAULT_PATH_SEPARATORS = "/";

/// Destroys every child of the object (at the end of the frame, as all destruction) and returns it.
engine::GameObject& Clear(engine::GameObject& object);

/// A direct child of that name; else the first child, in order, whose subtree holds one (searched
/// the same way); else null. A nearer level is searched whole before a deeper one.
engine::GameObject* FindDeepChild(engine::GameObject& searchRoot, std::string_view name);

/// Splits the path at any of the separators, dropping empty parts, and resolves the parts as below.
engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root, std::string_view path,
                                    std::string_view separators = DEFAULT_PATH_SEPARATORS);
/// Each node is found at any depth below the one before. Without a root, the first node names an
/// active object of any loaded scene, and the walk starts from it.
engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root,
                                    std::span<const std::string> pathNodes);

// Rectangles of ui elements. Canvas space is shared by every canvas (each is the same units
// across), so a canvas-space box is this engine's world box of an element; all canvases draw
// over the cameras, so no element has a camera of its own to convert through.

/// The element's box in canvas space: it holds all four corners, turned and scaled as they are.
engine::Rect GetWorldBounds(const engine::UiRect& rect);
/// The element's box in its own space (the pivot at the origin).
engine::Rect GetLocalBounds(const engine::UiRect& rect);
/// The box of the element's four corners in the other element's own space.
engine::Rect GetRelativeBounds(const engine::UiRect& rect, const engine::UiRect& relativeTo);
/// The element's rectangle as the other element sees it through the screen: its first corner
/// (the top left) and the span to the opposite one, in the other's own space. None when either
/// lies on no canvas.
bool FindRelativeRect(const engine::UiRect& rect, const engine::UiRect& relativeTo, engine::Rect& result);
/// The highest canvas on the object or above it, or null.
engine::Canvas* FindRootCanvas(engine::GameObject& object);

/// Puts every renderer of the object and of its whole subtree, inactive parts included, on the
/// drawing layer (0 to 31), so that one camera draws the whole model.
void SetLayerRecoursively(engine::GameObject& root, int layer);

/// Margins from the anchors' edges, each returning the element for chaining; the edge's
/// opposite is kept.
engine::UiRect& Left(engine::UiRect& rect, float x);
engine::UiRect& Right(engine::UiRect& rect, float x);
engine::UiRect& Top(engine::UiRect& rect, float y);
engine::UiRect& Bottom(engine::UiRect& rect, float y);

}  // namespace TransformExtensions
