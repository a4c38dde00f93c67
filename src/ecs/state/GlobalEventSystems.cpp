/*
 * Builds Global's event group; Contexts, only forward-declared in the header, is included here.
 */
#include "ecs/state/GlobalEventSystems.h"

#include "ecs/Contexts.h"

GlobalEventSystems::GlobalEventSystems(Contexts& contexts) {
    ecs::AddEventSystems<Contexts>(*this, contexts, {ECS_EVENT_ENTRIES(GLOBAL_COMPONENTS)});
}
