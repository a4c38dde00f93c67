/*
 * Names the ui's controls by path and finds which of them a touch would reach. Paths are built
 * from object names on each call, so a renamed or moved object is found under its present path.
 * Reachability goes through the same layout, raycast and climb to a handler that a finger's press
 * uses, so a covered control does not count.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

#include <functional>

namespace engine::Controls {
namespace {

// A suffix counts only from a whole name: "World/Play" matches "Menu/World/Play", but "play" does
// not match "World/Display". The size test comes first and keeps the index from wrapping below
// zero.
bool PathMatches(std::string_view full, std::string_view wanted) {
    if (full == wanted) return true;
    return full.size() > wanted.size() && full.ends_with(wanted) &&
           full[full.size() - wanted.size() - 1] == '/';
}

}  // namespace

// The climb collects names from the leaf up, hence the reversed join. It stops at the nearest
// canvas, and an object that holds a canvas itself has an empty path.
std::string PathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->Get<Canvas>() != nullptr) break;
        names.push_back(&at->name());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

// Searches depth first, the object itself before its children, and a child's whole subtree before
// its next sibling.
std::string TextOf(const GameObject& object) {
    std::function<const Label*(const GameObject&)> find = [&](const GameObject& at) -> const Label* {
        if (const Label* label = at.Get<Label>(); label != nullptr && label->isActiveAndEnabled())
            return label;
        for (std::size_t i = 0; i < at.childCount(); ++i) {
            if (!at.child(i).activeInHierarchy()) continue;
            if (const Label* found = find(at.child(i))) return found;
        }
        return nullptr;
    };
    const Label* label = find(object);
    return label == nullptr ? std::string() : label->plainText();
}

Selectable* Find(World& world, std::string_view path) {
    Selectable* suffixMatch = nullptr;
    for (Selectable* control : Ui::Of(world).selectables()) {
        const std::string full = PathOf(control->gameObject());
        if (full == path) return control;
        // The loop goes on after a suffix match, because an exact match later in the list still
        // wins.
        if (suffixMatch == nullptr && PathMatches(full, path)) suffixMatch = control;
    }
    return suffixMatch;
}

Selectable* At(World& world, Vec2 screen) {
    Ui& ui = Ui::Of(world);
    ui.LayOut();
    const UiHit hit = ui.Raycast(screen);
    if (hit.graphic == nullptr) return nullptr;
    // The hit is often a label or image inside the control, so the climb starts at the graphic and
    // ends at the nearest enabled Selectable.
    return FindHandler<Selectable>(&hit.graphic->gameObject());
}

std::vector<ControlInfo> Reachable(World& world) {
    Ui& ui = Ui::Of(world);
    ui.LayOut();
    std::vector<ControlInfo> reachable;
    // A copy, so the walk does not depend on the Ui's own list while At lays out and raycasts for
    // each control.
    const std::vector<Selectable*> controls = ui.selectables();
    for (Selectable* control : controls) {
        if (!control->IsInteractable()) continue;
        auto* rect = control->gameObject().Get<UiRect>();
        if (rect == nullptr) continue;
        const Vec2 center = rect->ScreenCenter();
        if (At(world, center) != control) continue;
        reachable.push_back({PathOf(control->gameObject()), TextOf(control->gameObject()), control, center});
    }
    return reachable;
}

}  // namespace engine::Controls
