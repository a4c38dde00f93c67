#pragma once
/// The views of what moves through the room or marks it: enemy bullets, drops, characters (the
/// angel), the hero's thrown weapons, the aim marker and the tutorial marks. Their templates are
/// made from the looks of content/views/ and from the weapons' models (ThingTemplates.cpp).

#include "presentation/views/View.h"

#include <vector>

struct SpritesAsset;

namespace engine {
class CircleCollider;
class Collider;
class GameObject;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

/// An enemy's shot. Until it is active (a lobbed shot still in the air) it cannot touch the hero
/// and shows its warning (`deactivateObjects`); once active it shows itself (`activateObjects`).
class Bullet final : public View, public IActiveListener {
public:
    engine::Collider* bulletCollider = nullptr;
    std::vector<engine::GameObject*> activateObjects;
    std::vector<engine::GameObject*> deactivateObjects;
    engine::TrailRenderer* trailRenderer = nullptr;  // optional

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnActive(GameEntity& entity, bool value) override;
};

/// A pickup: collectable (its collider on) once the simulation says so.
class Drop : public View, public ICollisionActiveListener {
public:
    engine::CircleCollider* dropCollider = nullptr;
    engine::TrailRenderer* trailRenderer = nullptr;  // optional

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnCollisionActive(GameEntity& entity, bool value) override;
};

/// A dropped item, which shows the item's icon over it when it has an icon catalogue.
class DropItem final : public Drop {
public:
    engine::SpriteRenderer* icon = nullptr;
    const SpritesAsset* icons = nullptr;  // borrowed; none leaves the icon empty

    void Link(GameEntity& entity) override;
};

/// A character standing in the room. It pops in and out by its Scale, which sizes its `body` and
/// `shadow` and leaves its root (and so its collider) as it is; Height lifts the body.
class Npc final : public View, public ICollisionActiveListener, public IHeightListener {
public:
    engine::CircleCollider* npcCollider = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* shadow = nullptr;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnCollisionActive(GameEntity& entity, bool value) override;
    void OnHeight(GameEntity& entity, float value) override;
    void OnScale(GameEntity& entity, engine::Vec3 value) override;
};

/// A thrown weapon: flown by the simulation through its body (`rigidBody`), drawn at its Height
/// above the floor, with the marks of the hero's fire, frost and poison upgrades.
class Weapon final : public View, public IHeightListener, public IEffectViewStateListener {
public:
    engine::Transform* body = nullptr;
    engine::Rigidbody* rigidBody = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* frost = nullptr;
    engine::GameObject* poison = nullptr;
    std::vector<engine::TrailRenderer*> trailRenderers;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnHeight(GameEntity& entity, float value) override;
    void OnEffectViewState(GameEntity& entity, EffectViewType value) override;
};

/// The marker under the hero's target; the simulation grows, spins and moves it.
class Aim final : public View {};

/// A mark on the floor that the first rooms teach with.
class TutorialView final : public View {};
