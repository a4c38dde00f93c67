#pragma once
/// The Global context's event systems (LevelStateEventSystem, ...) and their group.

#include "ecs/EventSystem.h"
#include "ecs/Feature.h"
#include "ecs/state/GlobalListeners.h"

class Contexts;

#define EntityClass GlobalEntity
#define Lookup GlobalComponentsLookup
ECS_EVENT_SYSTEMS(GLOBAL_COMPONENTS)
#undef Lookup
#undef EntityClass

class GlobalEventSystems final : public Feature {
public:
    explicit GlobalEventSystems(Contexts& contexts);
};
