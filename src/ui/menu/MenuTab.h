#pragma once
/// The look of one tab of the main menu's bar. The menu fires one of three triggers at it: a
/// selected tab rises and glows, a normal one rests, a locked one is greyed with a padlock.

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine

enum class TabTrigger { Normal, Selected, Disabled };

class MenuTab final : public engine::Behaviour {
public:
    static constexpr float RAISE = 14.0f;  // canvas units a selected tab's face rises

    engine::UiImage* face = nullptr;
    engine::UiImage* icon = nullptr;
    engine::Label* caption = nullptr;
    engine::GameObject* lock = nullptr;

    void Fire(TabTrigger trigger);
    TabTrigger last() const { return _last; }

private:
    TabTrigger _last = TabTrigger::Normal;
};
