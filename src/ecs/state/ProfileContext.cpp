/*
 * Defines Profile's types; the context header itself brings in only the shared structs.
 */
#include "ecs/state/ProfileContext.h"

#include "ecs/ComponentTypes.h"
#include "ecs/state/ProfileComponents.h"

ECS_DEFINE_CONTEXT_TYPES(Profile, PROFILE_COMPONENTS)
