/*
 * Adds Profile's event systems at construction, from the same catalogue as its listeners.
 */
#include "ecs/state/ProfileEventSystems.h"

#include "ecs/Contexts.h"

ProfileEventSystems::ProfileEventSystems(Contexts& contexts) {
    ecs::AddEventSystems<Contexts>(*this, contexts, {ECS_EVENT_ENTRIES(PROFILE_COMPONENTS)});
}
