#pragma once
/// The Input context: the joystick and the double tap. InputComponentsLookup, InputEntity,
/// InputMatcher and InputContext follow from InputCatalogue.h; include InputComponents.h to read
/// fields.

#include "ecs/Accessors.h"
#include "ecs/ComponentLookup.h"
#include "ecs/battle/InputCatalogue.h"

ECS_DEFINE_CONTEXT(Input, INPUT_COMPONENTS)
