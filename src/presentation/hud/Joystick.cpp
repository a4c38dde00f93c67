/*
 * Turns one finger's pointer events into the movement the battle reads, in two stages. The
 * handlers record the drag as a state, a finger and two positions; OnUpdate then derives the
 * movement from the knob's offset to the base, places the pads and writes the input. Presses,
 * drags and releases may therefore arrive at any moment between frames, but reach the input at the
 * next OnUpdate. EndDrag and OnDisable bring both positions back to one rest point, so the next
 * computed movement is zero. The static accessors read the same data through _instance.
 */
#include "presentation/hud/Joystick.h"

#include "ecs/Contexts.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/ui/UiRect.h"
#include "profile/records/AbExtensions.h"

#include <glm/geometric.hpp>

Joystick* Joystick::_instance = nullptr;

Joystick::Joystick(Contexts& contexts) : _contexts(contexts), _state(JoystickState::None) {}

Joystick::~Joystick() {
    // A newer joystick may have taken the slot already, so only the one still holding it clears
    // it.
    if (_instance == this) _instance = nullptr;
}

engine::Vec2 Joystick::Movement() {
    return _instance != nullptr ? _instance->_movement : engine::Vec2(0.0f);
}

JoystickState Joystick::State() {
    return _instance != nullptr ? _instance->_state : JoystickState::None;
}

void Joystick::CancelDrag() {
    if (_instance != nullptr) _instance->EndDrag();
}

void Joystick::OnCreate() {
    _instance = this;
    _padBackgroundPosition = _padControllerPosition = startPosition;
}

void Joystick::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void Joystick::OnEnable() {
    ShowPads(!hideJoystick());
    // The pad's feel is the player's A/B group's, fixed from here on.
    if (_contexts.profile().hasAb()) {
        const AbComponent& ab = *_contexts.profile().ab();
        padRadius = AbExtensions::GetValue(ab, ABCoefType::JOYSTICK_RADIUS, -1);
        padDeadzone = AbExtensions::GetValue(ab, ABCoefType::JOYSTICK_DEADZONE, -1);
    }
    if (canvasGroup != nullptr) canvasGroup->alpha(normalAlpha);
}

const LibGlobals* Joystick::globals() const {
    if (!_contexts.global().hasLibrary()) return nullptr;
    const auto& library = _contexts.global().library()->library;
    // The pointer leads into the library held by the Global context, so it is fetched at each use
    // and not kept.
    return library != nullptr && library->globals.has_value() ? &*library->globals : nullptr;
}

void Joystick::OnDisable() {
    // Only the drag's state: the pads are shown or hidden again when it is enabled.
    _padBackgroundPosition = _padControllerPosition = startPosition;
    // The input is not touched here; the next OnUpdate sees the changed state and raises the up
    // edge.
    _state = JoystickState::None;
}

bool Joystick::hideJoystick() const {
    const LibGlobals* switches = globals();
    return switches != nullptr && switches->hideJoystick;
}

bool Joystick::ToLocal(engine::Vec2 screen, engine::Vec2& local) const {
    const auto* rect = gameObject().Get<engine::UiRect>();
    return rect != nullptr && rect->ScreenToLocal(screen, local);
}

void Joystick::ShowPads(bool shown) {
    if (padBackground != nullptr) padBackground->gameObject().SetActive(shown);
    if (padController != nullptr) padController->gameObject().SetActive(shown);
}

void Joystick::FadeTo(float alpha) {
    if (canvasGroup == nullptr) return;
    // The running fade is stopped first, or two tweens would write the same alpha.
    _fade.Kill();
    _fade = engine::Tweens::Of(world()).Fade(gameObject(), *canvasGroup, alpha,
                                             {.duration = FADE_SECONDS, .time = engine::TimeMode::Real});
}

void Joystick::OnPointerDown(engine::PointerEvent& event) {
    if (_state == JoystickState::Dragging) return;  // another finger already steers
    engine::Vec2 p;
    // State and finger are set only after this test, so a press that cannot be mapped starts no
    // drag.
    if (!ToLocal(event.position, p)) return;
    _state = JoystickState::Dragging;
    _finger = event.finger;
    // Base and knob start on the same point, so a press without movement steers nowhere.
    _padBackgroundPosition = _padControllerPosition = p;
    if (padBackground != nullptr) padBackground->transform().localPosition({p, 0.0f});
    if (padController != nullptr) padController->transform().localPosition({p, 0.0f});
    // The pads appear for the drag even when the library hides them at rest; EndDrag hides them
    // again.
    ShowPads(true);
    FadeTo(tapAlpha);
}

void Joystick::OnInitializePotentialDrag(engine::PointerEvent& event) {
    event.useDragThreshold = false;  // the knob follows from the first movement
}

void Joystick::OnDrag(engine::PointerEvent& event) {
    if (_state != JoystickState::Dragging || event.finger != _finger) return;
    engine::Vec2 p;
    if (!ToLocal(event.position, p)) return;
    const engine::Vec2 d = p - _padBackgroundPosition;
    const float length = glm::length(d);
    // Pulls the knob back onto the circle along the same direction: with a radius of 100, an
    // offset of (300, 400) is 500 long and becomes (60, 80).
    if (length > padRadius) p = _padBackgroundPosition + d * (padRadius / length);
    _padControllerPosition = p;
}

void Joystick::OnPointerUp(engine::PointerEvent& event) {
    if (event.finger == _finger) EndDrag();
}

void Joystick::OnPointerCancel(engine::PointerEvent& event) {
    if (event.finger == _finger) EndDrag();
}

void Joystick::EndDrag() {
    // _finger keeps its value after a drag, so a late up or cancel can still match it; this test
    // makes such a call do nothing.
    if (_state != JoystickState::Dragging) return;
    _padBackgroundPosition = _padControllerPosition = startPosition;
    _state = JoystickState::None;
    ShowPads(!hideJoystick());
    FadeTo(normalAlpha);
}

void Joystick::OnUpdate() {
    const engine::Vec2 d = _padControllerPosition - _padBackgroundPosition;
    const float length = glm::length(d);
    const float k = padRadius > 0.0f ? length / padRadius : 0.0f;
    // The length is tested as well because a negative deadzone would let a zero offset through to
    // the division by length.
    if (k <= padDeadzone || length <= 0.0f) {
        _movement = engine::Vec2(0.0f);
    } else {
        // Screen y runs down and the world's up the screen.
        const engine::Vec2 unit = engine::Vec2(d.x, -d.y) / length;
        const LibGlobals* switches = globals();
        const bool alwaysMax = switches != nullptr && switches->aimAlwaysMax;
        // Rescales so that movement starts from zero at the deadzone's edge and reaches one at
        // full travel: with a deadzone of 0.1, k = 0.55 gives 0.45 / 0.9 = 0.5.
        _movement = alwaysMax ? unit : unit * ((k - padDeadzone) / (1.0f - padDeadzone));
    }

    if (_state == JoystickState::Dragging) {
        if (padBackground != nullptr)
            padBackground->transform().localPosition({_padBackgroundPosition, 0.0f});
        if (padController != nullptr)
            padController->transform().localPosition({_padControllerPosition, 0.0f});
    } else {
        if (padBackground != nullptr) padBackground->anchoredPosition = _padBackgroundPosition;
        if (padController != nullptr) padController->anchoredPosition = _padControllerPosition;
    }

    if (!_contexts.input().hasJoystickInput()) return;
    JoystickInputComponent& input = *_contexts.input().joystickInput();
    // Both edges are cleared on each update before the comparison, so neither outlasts one update.
    input.down = false;
    input.up = false;
    if (input.state != _state) {
        (input.state == JoystickState::Dragging ? input.up : input.down) = true;
        input.state = _state;
    }
    // Written only during a drag, so after a release the input keeps its last direction.
    if (_state == JoystickState::Dragging) input.direction = _movement;
}
