/*
 * Moves the scene object after its entity and turns physics callbacks into entries on the entity's
 * lists. Link binds first, then listens, then applies present values through the virtual handlers,
 * so a subclass's override receives them too. Unlink drops the binding last. A physics report
 * counts only if both objects are bound to entities and the own one has the matching list;
 * otherwise it is dropped, as for a touch with unbound scenery.
 */
#include "presentation/views/View.h"

#include "ecs/battle/GameComponents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/views/EntityLinkBehaviour.h"

// A subclass that overrides this must call it, or Transform() keeps returning null.
void View::OnCreate() {
    _gameObject = &gameObject();
    _transform = &gameObject().transform();
    _position = _transform->worldPosition();
}

engine::Rigidbody* View::Body() {
    return gameObject().Get<engine::Rigidbody>();
}

void View::Link(GameEntity& entity) {
    EntityLinkBehaviour::Of(gameObject()).link().Link(entity);
    entity.AddPositionListener(static_cast<IPositionListener&>(*this));
    entity.AddRotationListener(static_cast<IRotationListener&>(*this));
    entity.AddScaleListener(static_cast<IScaleListener&>(*this));
    if (entity.hasPosition()) OnPosition(entity, entity.position()->value);
    if (entity.hasRotation()) OnRotation(entity, entity.rotation()->value);
    if (entity.hasScale()) OnScale(entity, entity.scale()->value);
}

void View::Unlink(GameEntity& entity) {
    entity.RemovePositionListener(static_cast<IPositionListener&>(*this), true);
    entity.RemoveRotationListener(static_cast<IRotationListener&>(*this), true);
    entity.RemoveScaleListener(static_cast<IScaleListener&>(*this), true);
    EntityLinkBehaviour::Of(gameObject()).link().Unlink();
}

void View::OnPosition(GameEntity&, engine::Vec2 value) {
    // The simulation is flat, so z is always 0 here; views that show height move a child instead.
    _position = engine::Vec3(value.x, value.y, 0.f);
    gameObject().transform().worldPosition(_position);
}

void View::OnRotation(GameEntity&, float value) {
    gameObject().transform().localRotationZ(value);
}

void View::OnScale(GameEntity&, engine::Vec3 value) {
    gameObject().transform().localScale(value);
}

GameEntity* View::OwnEntity() const {
    return EntityLinkBehaviour::EntityOf(gameObject());
}

// Copies the id and two flags instead of keeping a pointer, so the record can still be read if the
// other entity is gone by then.
CollisionData View::Record(const GameEntity& other) {
    CollisionData record;
    record.eid = other.id()->value;
    record.player = other.hasPlayer();
    record.enemy = other.hasEnemy();
    return record;
}

void View::OnContactEnter(const engine::ContactReport& report) {
    GameEntity* own = OwnEntity();
    if (own == nullptr || !own->hasCollision()) return;
    const GameEntity* other = EntityLinkBehaviour::EntityOf(report.other.gameObject());
    if (other == nullptr) return;
    CollisionData record = Record(*other);
    record.point = report.point;
    record.normal = report.normal;
    own->collision()->enter.push_back(record);
}

void View::OnContactExit(const engine::ContactReport& report) {
    GameEntity* own = OwnEntity();
    if (own == nullptr || !own->hasCollision()) return;
    const GameEntity* other = EntityLinkBehaviour::EntityOf(report.other.gameObject());
    if (other == nullptr) return;
    // An exit carries no point or normal; only OnContactEnter fills those in.
    own->collision()->exit.push_back(Record(*other));
}

// Overlaps store just the other entity's id, so a reader has to look the entity up again.
void View::OnOverlapEnter(engine::Collider& other) {
    GameEntity* own = OwnEntity();
    if (own == nullptr || !own->hasTrigger()) return;
    if (const GameEntity* entity = EntityLinkBehaviour::EntityOf(other.gameObject()))
        own->trigger()->enter.push_back(entity->id()->value);
}

void View::OnOverlapExit(engine::Collider& other) {
    GameEntity* own = OwnEntity();
    if (own == nullptr || !own->hasTrigger()) return;
    if (const GameEntity* entity = EntityLinkBehaviour::EntityOf(other.gameObject()))
        own->trigger()->exit.push_back(entity->id()->value);
}
