#pragma once
/// The Input context's components: touch input from the battle screen's widgets.

#include "engine/core/Math.h"

/// The on-screen joystick's state: not touched, or being dragged.
enum class JoystickState : int { None = 0, Dragging = 1 };

/// A double tap this frame (unique flag); cleared by the cleanup step of the same frame.
struct DoubleTapComponent {};

/// The joystick as its widget last wrote it, in place, once a frame (unique). `direction` is
/// written only while dragging and keeps its last value after release; `down` and `up` are true
/// for the one write that saw the drag begin or end.
struct JoystickInputComponent {
    engine::Vec2 direction;  // length 0 in the dead zone, up to 1 at the pad's rim
    JoystickState state;
    bool down;
    bool up;
};
