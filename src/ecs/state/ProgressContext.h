#pragma once
/// The Progress context: the run being played. ProgressComponentsLookup, ProgressEntity,
/// ProgressMatcher and ProgressContext follow from ProgressCatalogue.h; include
/// ProgressComponents.h to read fields.

#include "ecs/Accessors.h"
#include "ecs/ComponentLookup.h"
#include "ecs/SharedComponents.h"
#include "ecs/state/ProgressCatalogue.h"

ECS_DEFINE_CONTEXT(Progress, PROGRESS_COMPONENTS, ECS_SHARED_BASE(Progress, Crystal),
                   ECS_SHARED_BASE(Progress, Energy), ECS_SHARED_BASE(Progress, Gold),
                   ECS_SHARED_BASE(Progress, UpgradeLogic), ECS_SHARED_BASE(Progress, Upgrades))
