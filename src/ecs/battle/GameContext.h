#pragma once
/// The Game context: the battle world of the room being played. GameComponentsLookup,
/// GameEntity, GameMatcher and GameContext all follow from GameCatalogue.h; include
/// GameComponents.h to read fields.

#include "ecs/Accessors.h"
#include "ecs/ComponentLookup.h"
#include "ecs/SharedComponents.h"
#include "ecs/battle/GameCatalogue.h"

ECS_DEFINE_CONTEXT(Game, GAME_COMPONENTS, ECS_SHARED_BASE(Game, UpgradeLogic),
                   ECS_SHARED_BASE(Game, Upgrades))
