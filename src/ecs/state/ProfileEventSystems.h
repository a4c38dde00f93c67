#pragma once
/// The Profile context's event systems (BagEventSystem, ...) and their group.

#include "ecs/EventSystem.h"
#include "ecs/Feature.h"
#include "ecs/state/ProfileListeners.h"

class Contexts;

#define EntityClass ProfileEntity
#define Lookup ProfileComponentsLookup
ECS_EVENT_SYSTEMS(PROFILE_COMPONENTS)
#undef Lookup
#undef EntityClass

class ProfileEventSystems final : public Feature {
public:
    explicit ProfileEventSystems(Contexts& contexts);
};
