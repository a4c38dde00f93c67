#pragma once
/// The listener interfaces of the Profile context's change events (IBagListener with
/// OnBag(entity, value), ...), registered on the entity of the unique component.

#include "ecs/EventGroup.h"
#include "ecs/Listeners.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProfileContext.h"

#define EntityClass ProfileEntity
ECS_LISTENERS(PROFILE_COMPONENTS)
#undef EntityClass
