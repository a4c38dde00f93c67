/*
 * Carries entity components over to colliders, trails, icons and child objects. Each Link calls
 * the base first, which binds the entity and places the object, then adds its own listeners and
 * applies the values the entity already has, since a listener hears only of later changes. Unlink
 * takes the listeners off again before the base drops the binding. Objects are reused, so Link
 * also has to wipe what the previous entity left behind, such as trails.
 */
#include "presentation/views/ThingViews.h"

#include "ecs/battle/GameComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "library/ItemRecords.h"
#include "services/SpritesAsset.h"

void Bullet::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddActiveListener(static_cast<IActiveListener&>(*this));
    // Cleared after View::Link has moved the object; otherwise a reused bullet would draw a streak
    // from where it last was to its new place.
    if (trailRenderer != nullptr) trailRenderer->Clear();
    if (entity.hasActive()) OnActive(entity, entity.active()->value);
}

void Bullet::Unlink(GameEntity& entity) {
    entity.RemoveActiveListener(static_cast<IActiveListener&>(*this), true);
    View::Unlink(entity);
}

void Bullet::OnActive(GameEntity&, bool value) {
    bulletCollider->enabled(value);
    for (engine::GameObject* object : activateObjects) object->SetActive(value);
    for (engine::GameObject* object : deactivateObjects) object->SetActive(!value);
}

void Drop::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this));
    if (trailRenderer != nullptr) trailRenderer->Clear();
    if (entity.hasCollisionActive()) dropCollider->enabled(entity.collisionActive()->value);
}

void Drop::Unlink(GameEntity& entity) {
    entity.RemoveCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this), true);
    View::Unlink(entity);
}

void Drop::OnCollisionActive(GameEntity&, bool value) {
    dropCollider->enabled(value);
}

// With both the icon and the catalogue set, the entity must already carry its drop data with
// `litem` filled in, because it is read here at once.
void DropItem::Link(GameEntity& entity) {
    Drop::Link(entity);
    if (icon == nullptr) return;
    icon->sprite = icons != nullptr ? icons->GetSprite(entity.drop()->data.litem->icon) : nullptr;
    // The sprite is set anew on each Link, to null if none is found, so a reused drop cannot show
    // the previous item's icon.
    icon->enabled(icon->sprite != nullptr);
}

void Npc::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this));
    entity.AddHeightListener(static_cast<IHeightListener&>(*this));
    if (entity.hasCollisionActive()) npcCollider->enabled(entity.collisionActive()->value);
    if (entity.hasHeight()) OnHeight(entity, entity.height()->value);
}

void Npc::Unlink(GameEntity& entity) {
    entity.RemoveCollisionActiveListener(static_cast<ICollisionActiveListener&>(*this), true);
    entity.RemoveHeightListener(static_cast<IHeightListener&>(*this), true);
    View::Unlink(entity);
}

void Npc::OnCollisionActive(GameEntity&, bool value) {
    npcCollider->enabled(value);
}

void Npc::OnHeight(GameEntity&, float value) {
    // Height goes to negative z: a height of 2 puts the body at z = -2. The shadow is not moved.
    body->localPosition({0.0f, 0.0f, -value});
}

// Reached through the scale listener that View adds, and already from inside View::Link, so `body`
// and `shadow` must be set before the view is linked.
void Npc::OnScale(GameEntity&, engine::Vec3 value) {
    body->localScale(value);
    shadow->localScale(value);
}

void Weapon::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddHeightListener(static_cast<IHeightListener&>(*this));
    entity.AddEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this));
    for (engine::TrailRenderer* trail : trailRenderers) trail->Clear();
    if (entity.hasEffectViewState()) OnEffectViewState(entity, entity.effectViewState()->value);
    if (entity.hasHeight()) OnHeight(entity, entity.height()->value);
}

void Weapon::Unlink(GameEntity& entity) {
    entity.RemoveHeightListener(static_cast<IHeightListener&>(*this), true);
    entity.RemoveEffectViewStateListener(static_cast<IEffectViewStateListener&>(*this), true);
    View::Unlink(entity);
}

void Weapon::OnHeight(GameEntity&, float value) {
    // Only z is replaced, so the body keeps any x and y offset it has within the root.
    engine::Vec3 at = body->localPosition();
    at.z = -value;
    body->localPosition(at);
}

void Weapon::OnEffectViewState(GameEntity&, EffectViewType value) {
    const int bits = static_cast<int>(value);
    // Each bit is tested by itself, so a state with FIRE and FROST set lights both marks and
    // leaves poison dark.
    auto shows = [bits](EffectViewType type) { return (bits & static_cast<int>(type)) != 0; };
    fire->SetActive(shows(EffectViewType::FIRE));
    frost->SetActive(shows(EffectViewType::FROST));
    poison->SetActive(shows(EffectViewType::POISON));
}
