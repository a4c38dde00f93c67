#pragma once
/// The listener interfaces of the Game context's change events (IHealthListener with
/// OnHealth(entity, current, max), ...). A listener registers on the entity that holds the
/// component and is called near the end of the frame after an add or a replace.

#include "ecs/EventGroup.h"
#include "ecs/Listeners.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameContext.h"

#define EntityClass GameEntity
ECS_LISTENERS(GAME_COMPONENTS)
#undef EntityClass
