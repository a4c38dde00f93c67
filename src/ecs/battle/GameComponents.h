#pragma once
/// Every component struct of the Game context, for code that reads their fields.

#include "ecs/SharedComponents.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/battle/PlacementComponents.h"
