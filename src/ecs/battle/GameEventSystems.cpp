/*
 * Fills the Game event group from the catalogue, not a handwritten list.
 */
#include "ecs/battle/GameEventSystems.h"

#include "ecs/Contexts.h"

GameEventSystems::GameEventSystems(Contexts& contexts) {
    ecs::AddEventSystems<Contexts>(*this, contexts, {ECS_EVENT_ENTRIES(GAME_COMPONENTS)});
}
