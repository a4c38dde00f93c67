/*
 * Turns a trigger into the tab's colours, height and visible parts; each trigger sets them all
 * again, so the previous state doesn't matter, and unwired parts are skipped.
 */
#include "ui/menu/MenuTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "widgets/Theme.h"

void MenuTab::Fire(TabTrigger trigger) {
    _last = trigger;
    const bool selected = trigger == TabTrigger::Selected;
    const bool locked = trigger == TabTrigger::Disabled;
    if (face != nullptr) {
        face->color = selected ? Theme::GOLD : locked ? Theme::TAB_LOCKED : Theme::TAB_IDLE;
        if (auto* rect = face->gameObject().Get<engine::UiRect>()) {
            // Canvas y grows downwards, so the selected face needs a negative offset to rise.
            rect->anchoredPosition.y = selected ? -RAISE : 0.0f;
        }
    }
    if (icon != nullptr) icon->color = locked ? Theme::TAB_LOCKED_INK : Theme::WHITE;
    if (caption != nullptr) {
        caption->color = selected ? Theme::INK : locked ? Theme::TAB_LOCKED_INK : Theme::CREAM;
        caption->gameObject().SetActive(!locked);
    }
    if (lock != nullptr) lock->SetActive(locked);
}
