/*
 * Instantiates the Global catalogue's types where GlobalComponents.h supplies the struct
 * definitions.
 */
#include "ecs/state/GlobalContext.h"

#include "ecs/ComponentTypes.h"
#include "ecs/state/GlobalComponents.h"

ECS_DEFINE_CONTEXT_TYPES(Global, GLOBAL_COMPONENTS)
