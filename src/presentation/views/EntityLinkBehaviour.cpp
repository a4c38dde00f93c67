/*
 * Ties a scene object to its entity and finds the entity again from the object.
 */
#include "presentation/views/EntityLinkBehaviour.h"

#include "ecs/battle/GameContext.h"

GameEntity* EntityLinkBehaviour::entity() const {
    return enabled() ? _link.entityAs<GameEntity>() : nullptr;
}

EntityLinkBehaviour& EntityLinkBehaviour::Of(engine::GameObject& object) {
    // Reuses the existing link, so repeated calls return the same one and keep its binding.
    if (EntityLinkBehaviour* held = object.Get<EntityLinkBehaviour>()) return *held;
    return object.AddBehaviour<EntityLinkBehaviour>(object);
}

GameEntity* EntityLinkBehaviour::EntityOf(const engine::GameObject& object) {
    const EntityLinkBehaviour* held = object.Get<EntityLinkBehaviour>();
    return held != nullptr ? held->entity() : nullptr;
}
