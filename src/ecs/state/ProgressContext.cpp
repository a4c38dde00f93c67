/*
 * Expands the type definitions for Progress, with its component headers included.
 */
#include "ecs/state/ProgressContext.h"

#include "ecs/ComponentTypes.h"
#include "ecs/state/ProgressComponents.h"

ECS_DEFINE_CONTEXT_TYPES(Progress, PROGRESS_COMPONENTS)
