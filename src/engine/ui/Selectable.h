#pragma once
/// Controls a finger presses: buttons and toggles. A control shows its state (normal, pressed,
/// disabled) on its target graphic by a tint and optionally another sprite, and fires the
/// animator's trigger of that name when it has one. A control is interactable when it is itself
/// and no group above it says otherwise; one that is not neither presses nor clicks.
///
/// A click comes when the finger lifts over the control it pressed, unless a drag took the press
/// away (see EventSystem).

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

#include <vector>

namespace engine {

class Animator;
class Graphic;
class ToggleGroup;
struct UiSprite;

enum class SelectableState { Normal, Pressed, Disabled };

/// Triggers fired on a control's animator as its state changes.
namespace SelectableTrigger {
constexpr const char* NORMAL = "Normal";
constexpr const char* PRESSED = "Pressed";
constexpr const char* DISABLED = "Disabled";
}  // namespace SelectableTrigger

struct SelectableLook {
    Color normal{1.0f};
    Color pressed{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabled{0.6f, 0.6f, 0.6f, 0.75f};
    const UiSprite* pressedSprite = nullptr;  // borrowed; none keeps the image's own
    const UiSprite* disabledSprite = nullptr;
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerCancelHandler {
public:
    /// The graphic that shows the state; the first graphic of the object when left null.
    Graphic* targetGraphic = nullptr;
    SelectableLook look;
    Animator* animator = nullptr;  // borrowed; fires the SelectableTrigger names

    bool interactable() const { return _interactable; }
    void interactable(bool value);
    /// Itself interactable, enabled, and allowed by every group above it.
    bool IsInteractable() const;
    SelectableState state() const { return _state; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override;

protected:
    Selectable() = default;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Follows groups that turn interaction on or off.
    void Update() override;

private:
    void Show(bool force = false);

    const UiSprite* _normalSprite = nullptr;
    SelectableState _state = SelectableState::Normal;
    bool _interactable = true;
    bool _pressed = false;
    bool _shown = false;  // a look has been applied since enabled
};

class Button final : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;
    /// What a finger's click does: the listeners run when the button is interactable.
    void OnPointerClick(PointerEvent& event) override;
    /// Clicks it as a finger would.
    void Click();
};

class Toggle final : public Selectable, public PointerClickHandler {
public:
    /// The mark shown while on: enabled when on, disabled when off.
    Graphic* graphic = nullptr;
    /// Joined when enabled, left when disabled.
    ToggleGroup* group = nullptr;
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// Listeners hear a change when notify; a group's other toggles go off.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEvent& event) override;
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMark();
    bool _isOn = false;
};

/// Toggles of which at most one is on, and exactly one unless allowSwitchOff: tapping the one
/// that is on leaves it on.
class ToggleGroup final : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// The toggle that is on, or null.
    Toggle* active() const;
    const std::vector<Toggle*>& toggles() const { return _toggles; }

protected:
    /// Its toggles stand alone from then on.
    void OnDestroy() override;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> _toggles;
};

}  // namespace engine
