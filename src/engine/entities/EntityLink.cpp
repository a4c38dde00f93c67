/*
 * Ties a scene object's key to an entity through the entity's context and retains the entity
 * meanwhile.
 */
#include "engine/entities/EntityLink.h"

#include "engine/entities/Context.h"
#include "engine/entities/EntitiesError.h"

namespace engine {

EntityLink::~EntityLink() {
    if (_entity != nullptr) Unlink();
}

void EntityLink::Link(Entity& entity) {
    if (_entity != nullptr)
        throw EntitiesError(
            "Could not link " + entity.ToString() + ": the link holds " + _entity->ToString() + " already!",
            "Unlink it first.");
    // Can throw, so it precedes the retain; a failure leaves this link empty.
    entity.context().Link(_object, entity);
    entity.Retain(this);
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) throw EntitiesError("Could not unlink: the link holds no entity.");
    Entity& entity = *_entity;
    _entity = nullptr;
    entity.context().Unlink(_object);
    // Comes last, as it may let the context recycle the entity.
    entity.Release(this);
}

}  // namespace engine
