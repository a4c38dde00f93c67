#pragma once
/// The binding of a scene object to a Game entity, as a behaviour of the object so that it stays
/// with the object through the pool. Contacts name the entity of the object they touch through
/// it; child objects that count as their view's entity (the room's walls, the door's wall) carry
/// their own.

#include "engine/entities/EntityLink.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class GameEntity;

class EntityLinkBehaviour final : public engine::Behaviour {
public:
    explicit EntityLinkBehaviour(engine::GameObject& object) : _link(&object) {}

    engine::EntityLink& link() { return _link; }
    /// The bound entity while the link is enabled, else none.
    GameEntity* entity() const;

    /// The link of the object, added on first use.
    static EntityLinkBehaviour& Of(engine::GameObject& object);
    /// The bound entity of the object, or none when it has no enabled, bound link.
    static GameEntity* EntityOf(const engine::GameObject& object);

private:
    engine::EntityLink _link;
};
