#pragma once
/// The testers' tab, shown only when the game starts with cheats on: a column of buttons, one
/// per action (reset the progress, refill energy, add gold, add items, unlock the dungeons, reset
/// the shop, send the test notification, switch the language until the program ends). Every tap
/// ends with a save of the profile.

#include "ui/menu/MenuBaseUI.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class CheatButton final : public engine::Behaviour {
public:
    engine::Button* button = nullptr;
    engine::Label* text = nullptr;

    void Init(std::string name, std::function<void()> action);
    /// Runs the action, then saves.
    void OnTap();

protected:
    void OnCreate() override;

private:
    std::function<void()> _action;
};

class CheatsMenuUI final : public MenuBaseUI {
public:
    engine::GameObject* container = nullptr;

    /// Makes the buttons anew, each time the tab opens.
    void Init(Contexts& contexts) override;
    void CreateButton(std::string name, std::function<void()> action);
    const std::vector<CheatButton*>& buttons() const { return _buttons; }

private:
    Contexts* _contexts = nullptr;
    std::vector<CheatButton*> _buttons;
};

/// The Cheats tab's page on the menu's empty page object.
MenuBaseUI& BuildCheatsPage(engine::GameObject& page);
