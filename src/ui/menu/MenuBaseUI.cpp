/*
 * Lets a page override only what it needs; by default any refresh hides its badge.
 */
#include "ui/menu/MenuBaseUI.h"

#include "engine/scene/GameObject.h"

void MenuBaseUI::Init(Contexts&) {}

void MenuBaseUI::UpdateBadge(Contexts&, engine::GameObject& badge, BadgeRefreshType) {
    badge.SetActive(false);
}

bool MenuBaseUI::IsLocked(Contexts&) {
    return false;
}
