/*
 * Defines Input's component types here, so the context header needs no structs.
 */
#include "ecs/battle/InputContext.h"

#include "ecs/ComponentTypes.h"
#include "ecs/battle/InputComponents.h"

ECS_DEFINE_CONTEXT_TYPES(Input, INPUT_COMPONENTS)
