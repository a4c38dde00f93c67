#pragma once
/// The listener interfaces of the Global context's change events (ILevelStateListener with
/// OnLevelState(entity, value), ...), registered on the entity of the unique component.

#include "ecs/EventGroup.h"
#include "ecs/Listeners.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/GlobalContext.h"

#define EntityClass GlobalEntity
ECS_LISTENERS(GLOBAL_COMPONENTS)
#undef EntityClass
