#pragma once
/// Small helpers on scene objects that the screens share: emptying a container before it is
/// filled again, and finding an object by a path of names, as the tutorial names its targets.

#include "engine/scene/GameObject.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class World;
}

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

}  // namespace TransformExtensions
