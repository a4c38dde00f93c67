#pragma once
/// Controls as a test driver or a tutorial names them: by path, the names of the objects from
/// below the canvas down to the control ("World/Play"), and what a touch would reach now.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Selectable;
class World;

struct ControlInfo {
    std::string path;
    std::string text;  // the first label below the control, without tags; empty without one
    Selectable* control = nullptr;
    Vec2 screenCenter{0.0f};  // pixels
};

namespace Controls {

/// The names from the object's canvas (left out) down to the object, joined by '/'.
std::string PathOf(const GameObject& object);
/// The text of the first active label in the object's subtree, without tags.
std::string TextOf(const GameObject& object);
/// The active control at the path, or at a path that ends with it after a '/'; the first in the
/// order controls were enabled when several match. Null when there is none.
Selectable* Find(World& world, std::string_view path);
/// The control a touch at the screen point would press, or null.
Selectable* At(World& world, Vec2 screen);
/// Every interactable control that a touch at its middle would reach, in the order they were
/// enabled.
std::vector<ControlInfo> Reachable(World& world);

}  // namespace Controls
}  // namespace engine
