#pragma once
/// The Game context's event systems (HealthEventSystem, ...) and their group, which the frame's
/// system list runs after the game logic.

#include "ecs/EventSystem.h"
#include "ecs/Feature.h"
#include "ecs/battle/GameListeners.h"

class Contexts;

#define EntityClass GameEntity
#define Lookup GameComponentsLookup
ECS_EVENT_SYSTEMS(GAME_COMPONENTS)
#undef Lookup
#undef EntityClass

class GameEventSystems final : public Feature {
public:
    explicit GameEventSystems(Contexts& contexts);
};
