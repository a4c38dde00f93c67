/*
 * Fills the group with the event systems of PROGRESS_COMPONENTS on construction.
 */
#include "ecs/state/ProgressEventSystems.h"

#include "ecs/Contexts.h"

ProgressEventSystems::ProgressEventSystems(Contexts& contexts) {
    ecs::AddEventSystems<Contexts>(*this, contexts, {ECS_EVENT_ENTRIES(PROGRESS_COMPONENTS)});
}
