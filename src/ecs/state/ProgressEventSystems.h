#pragma once
/// The Progress context's event systems (RageEventSystem, ...) and their group.

#include "ecs/EventSystem.h"
#include "ecs/Feature.h"
#include "ecs/state/ProgressListeners.h"

class Contexts;

#define EntityClass ProgressEntity
#define Lookup ProgressComponentsLookup
ECS_EVENT_SYSTEMS(PROGRESS_COMPONENTS)
#undef Lookup
#undef EntityClass

class ProgressEventSystems final : public Feature {
public:
    explicit ProgressEventSystems(Contexts& contexts);
};
