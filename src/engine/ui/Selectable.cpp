/*
 * Turns pointer events into a control's state and look, and into clicks for buttons and toggles.
 * Handlers record the press and Show derives the state afresh from it and from IsInteractable,
 * touching graphic and animator when the state differs or a look is forced. Update repeats this
 * each frame, which is how a change in a group above gets noticed. Toggles enter their group while
 * enabled, and the group switches the others off when one turns on.
 */
#include "engine/ui/Selectable.h"

#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace engine {

void Selectable::interactable(bool value) {
    _interactable = value;
    // The press is dropped, so a control enabled again under the same finger does not show as
    // pressed.
    if (!value) _pressed = false;
    Show();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    Show();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _pressed = false;
    Show();
}

void Selectable::OnPointerCancel(PointerEvent&) {
    _pressed = false;
    Show();
}

void Selectable::OnCreate() {
    if (targetGraphic == nullptr) targetGraphic = gameObject().Get<Graphic>();
    // Remembered before a state swaps the sprite, so that Show can put it back.
    if (auto* image = dynamic_cast<UiImage*>(targetGraphic)) _normalSprite = image->sprite;
}

void Selectable::OnEnable() {
    Ui::Of(world()).Add(*this);
    Show(true);
}

void Selectable::OnDisable() {
    Ui::Of(world()).Remove(*this);
    // The finger may lift while the control is disabled, and it must not come back pressed.
    _pressed = false;
    _shown = false;
}

void Selectable::Update() {
    Show();
}

void Selectable::Show(bool force) {
    // Disabled wins over pressed. When a group forbids interaction during a press, _pressed stays
    // set, so the pressed look returns if the group allows it again before the finger lifts.
    const SelectableState state = !IsInteractable() ? SelectableState::Disabled
                                  : _pressed        ? SelectableState::Pressed
                                                    : SelectableState::Normal;
    // Without this the animator's trigger would fire on every frame, since Update calls here.
    if (state == _state && _shown && !force) return;
    _state = state;
    _shown = true;
    if (targetGraphic != nullptr) {
        targetGraphic->tint = state == SelectableState::Pressed    ? look.pressed
                              : state == SelectableState::Disabled ? look.disabled
                                                                   : look.normal;
        if (auto* image = dynamic_cast<UiImage*>(targetGraphic)) {
            const UiSprite* swap = state == SelectableState::Pressed    ? look.pressedSprite
                                   : state == SelectableState::Disabled ? look.disabledSprite
                                                                        : nullptr;
            image->sprite = swap != nullptr ? swap : _normalSprite;
        }
    }
    if (animator != nullptr) {
        animator->SetTrigger(state == SelectableState::Pressed    ? SelectableTrigger::PRESSED
                             : state == SelectableState::Disabled ? SelectableTrigger::DISABLED
                                                                  : SelectableTrigger::NORMAL);
    }
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

// The new value is stored before the group and the listeners run, so both see it. If A is on and B
// turns on, A's listeners hear false before B's hear true. Leaving notify off silences this toggle
// alone; the others switched off still tell theirs.
void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowMark();
    if (on && group != nullptr) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    Click();
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    if (_isOn && group != nullptr && !group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joining while on switches the group's other toggles off, so of several that start on, the
    // last one enabled stays on.
    if (group != nullptr) group->Join(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    // Leaving does not turn it off. If it is enabled again while on, it takes over from whichever
    // toggle was chosen meanwhile.
    if (group != nullptr) group->Leave(*this);
    Selectable::OnDisable();
}

void Toggle::ShowMark() {
    if (graphic != nullptr) graphic->enabled(_isOn);
}

// Disabled toggles have left the list, so one that is on does not count here.
Toggle* ToggleGroup::active() const {
    auto found = std::find_if(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->isOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::OnDestroy() {
    // The members' pointers are cleared so that a later OnDisable or SetIsOn does not reach a
    // destroyed group.
    for (Toggle* toggle : _toggles) toggle->group = nullptr;
    _toggles.clear();
}

void ToggleGroup::Join(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
    if (toggle.isOn()) TurnedOn(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Copied: a listener may move toggles in or out of the group.
    const std::vector<Toggle*> others = _toggles;
    for (Toggle* other : others) {
        // Switching off does not call TurnedOn again, so this cannot recurse through the group.
        if (other != &toggle && other->isOn()) other->SetIsOn(false);
    }
}

}  // namespace engine
