#pragma once
/// The base of every tab page of the main menu. The menu shows and hides the page's object and
/// slides it in and out; a page fills itself in `Init`, each time it becomes the shown tab.

#include "ecs/state/GlobalComponents.h"
#include "engine/scene/Behaviour.h"

class Contexts;

namespace engine {
class GameObject;
}

class MenuBaseUI : public engine::Behaviour {
public:
    /// Called when the page is opened; the base has nothing to fill in.
    virtual void Init(Contexts& contexts);
    /// Updates the page's badge on the tab bar for the refreshed kinds in `type`; the base hides it.
    virtual void UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type);
    /// Whether the page's tab is locked; never, in the base.
    virtual bool IsLocked(Contexts& contexts);
};
