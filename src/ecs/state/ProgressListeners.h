#pragma once
/// The listener interfaces of the Progress context's change events (IRageListener with
/// OnRage(entity, value), ...), registered on the entity of the unique component.

#include "ecs/EventGroup.h"
#include "ecs/Listeners.h"
#include "ecs/state/ProgressComponents.h"
#include "ecs/state/ProgressContext.h"

#define EntityClass ProgressEntity
ECS_LISTENERS(PROGRESS_COMPONENTS)
#undef EntityClass
