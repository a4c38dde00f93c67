#pragma once
/// The Input context's components (see ecs/ComponentLookup.h); the structs are in
/// InputComponents.h.

#define INPUT_COMPONENTS(C, E, EP)       \
    C(DoubleTap, doubleTap, UNIQUE_FLAG) \
    C(JoystickInput, joystickInput, UNIQUE)
