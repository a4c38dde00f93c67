/*
 * Expands the Game catalogue into type definitions, with the component structs included.
 */
#include "ecs/battle/GameContext.h"

#include "ecs/ComponentTypes.h"
#include "ecs/battle/GameComponents.h"

ECS_DEFINE_CONTEXT_TYPES(Game, GAME_COMPONENTS)
