#pragma once
/// Binds a scene object to an entity. The object holds an EntityLink as a member, made with its
/// own address as the key; while linked the link retains the entity, and the entity can be found
/// from the object's key through its context (FindLinkedEntity). The link must not outlive the
/// entity's context.

#include "engine/entities/Entity.h"

namespace engine {

class ContextBase;

class EntityLink final {
public:
    /// `object` is the holder's address: an opaque key, never dereferenced.
    explicit EntityLink(const void* object) : _object(object) {}
    EntityLink(const EntityLink&) = delete;
    EntityLink& operator=(const EntityLink&) = delete;
    /// Unlinks when still linked.
    ~EntityLink();

    /// Fails when linked already, or when the object is linked by another link.
    void Link(Entity& entity);
    /// Fails when not linked.
    void Unlink();

    /// None while not linked.
    Entity* entity() const { return _entity; }
    template <class E>
    E* entityAs() const {
        return static_cast<E*>(_entity);
    }
    const void* object() const { return _object; }

private:
    const void* _object;
    Entity* _entity = nullptr;
};

}  // namespace engine
