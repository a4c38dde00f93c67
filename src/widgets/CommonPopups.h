#pragma once
/// The popups of the boot screen that every screen may use: the two-button dialog and the list
/// popup. Each builds its own layout from the theme, beside its behaviour; a screen opens one by
/// its Init, and every button closes it first and acts in the completion.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "widgets/PopupController.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
}  // namespace engine
class LocalizationText;
class SaveFile;

/// A popup's object under the parent, inactive: a shaded backdrop and a centred window panel,
/// each fading on its own. AddPopup puts the popup's behaviour on it, wired to both.
struct PopupFrame {
    engine::GameObject* object;
    engine::Fadable* background;
    engine::Fadable* window;
    engine::Transform* windowTransform;
};
PopupFrame BuildPopupFrame(engine::GameObject& parent, std::string name, engine::Vec2 windowSize);
/// A wrapping label of a text key, in a band across the window, `top` units below its top edge.
LocalizationText& KeyText(engine::GameObject& window, std::string name, float top, float height, float size);
template <typename Popup>
Popup& AddPopup(const PopupFrame& frame) {
    Popup& popup = frame.object->AddBehaviour<Popup>();
    popup.background = frame.background;
    popup.window = frame.window;
    popup.windowTransform = frame.windowTransform;
    return popup;
}

/// A question with a cancel and an accept button; the labels are text keys.
class DialogPopup final : public PopupController {
public:
    /// The popup under the parent, inactive, with its layout.
    static DialogPopup& Build(engine::GameObject& parent);

    engine::Button* cancelButton = nullptr;
    engine::Button* acceptButton = nullptr;
    LocalizationText* cancelText = nullptr;
    LocalizationText* acceptText = nullptr;
    LocalizationText* headerText = nullptr;
    LocalizationText* bodyText = nullptr;

    /// Keeps the actions (either may be empty), sets the four labels by key and opens.
    void Init(std::function<void()> cancel, std::function<void()> accept, std::string_view header,
              std::string_view body, std::string_view cancelLabel, std::string_view acceptLabel);
    void OnCancel();
    void OnAccept();

protected:
    void OnCreate() override;

private:
    std::function<void()> _cancel;
    std::function<void()> _accept;
};

/// One button of the list popup: a label and the value it stands for.
class EnumButton final : public engine::Behaviour {
public:
    engine::Button* button = nullptr;
    engine::Label* text = nullptr;

    void Init(std::string label, int value, std::function<void(int)> action);
    void OnTap();
    int value() const { return _value; }

protected:
    void OnCreate() override;

private:
    int _value = 0;
    std::function<void(int)> _action;
};

/// A list of buttons, one per value from 0 to count − 1; a tap saves the profile, closes the
/// list and then hands the value on.
class EnumPopup final : public PopupController {
public:
    static EnumPopup& Build(engine::GameObject& parent);

    engine::GameObject* container = nullptr;
    SaveFile* saveFile = nullptr;  // where a tap saves the profile; none: no save

    void Init(std::function<void(int)> action, const std::function<std::string(int)>& label, int count);
    void OnTap(int value);
    const std::vector<EnumButton*>& buttons() const { return _buttons; }

private:
    EnumButton& MakeButton(int index);

    std::vector<EnumButton*> _buttons;
    std::function<void(int)> _action;
};
