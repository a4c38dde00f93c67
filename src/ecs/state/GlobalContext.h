#pragma once
/// The Global context: the application's state. GlobalComponentsLookup, GlobalEntity,
/// GlobalMatcher and GlobalContext follow from GlobalCatalogue.h; include GlobalComponents.h to
/// read fields.

#include "ecs/Accessors.h"
#include "ecs/ComponentLookup.h"
#include "ecs/state/GlobalCatalogue.h"

ECS_DEFINE_CONTEXT(Global, GLOBAL_COMPONENTS)
