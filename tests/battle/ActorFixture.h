#pragma once
// A room with real physics and no window: walls and water from an ASCII map, the run's stats,
// and tiny stand-in views that give the hero, enemies and weapons bodies and report their
// contacts into the entities' Collision and Trigger lists, as the game's views do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/CombatServices.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/entities/EntityLink.h"
#include "engine/entities/Systems.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"

namespace battle::testing {

constexpr float FRAME = 1.0f / 60.0f;

/// What a view's body is made of.
struct BodyShape {
    engine::BodyKind kind = engine::BodyKind::Dynamic;
    float radius = 0.4f;
    std::string layer = "Player";
    std::string sensorLayer;  // a slightly larger sensor beside the body, when named
};

/// A view over a body and its colliders that appends its object's contacts to its entity's lists.
class StandInView final : public engine::Behaviour, public engine::IContactListener, public IView {
public:
    StandInView(GameContext& game, engine::GameObject& object) : _game(game), _link(&object) {}

    void Link(GameEntity& entity) override {
        _link.Link(entity);
        _entity = &entity;
    }
    void Unlink(GameEntity&) override {
        _link.Unlink();
        _entity = nullptr;
    }
    engine::Transform* Transform() override { return &gameObject().transform(); }
    engine::Rigidbody* Body() override { return gameObject().Get<engine::Rigidbody>(); }

    void OnContactEnter(const engine::ContactReport& report) override {
        if (_entity == nullptr || !_entity->hasCollision()) return;
        GameEntity* other = Other(report.other);
        _entity->collision()->enter.push_back({.eid = other != nullptr ? other->id()->value : -1,
                                               .point = report.point,
                                               .normal = report.normal,
                                               .player = other != nullptr && other->hasPlayer(),
                                               .enemy = other != nullptr && other->hasEnemy()});
    }
    void OnOverlapEnter(engine::Collider& other) override {
        if (_entity == nullptr || !_entity->hasTrigger()) return;
        if (GameEntity* entity = Other(other)) _entity->trigger()->enter.push_back(entity->id()->value);
    }

private:
    GameEntity* Other(engine::Collider& collider) { return _game.FindLinkedEntity(&collider.gameObject()); }

    GameContext& _game;
    engine::EntityLink _link;
    GameEntity* _entity = nullptr;
};

class ActorTest : public ::testing::Test {
protected:
    ActorTest();

    /// Builds the room from rows of the map (support/RoomRows.h), with a collider for each wall and
    /// water cell and a shut door on each door cell, and closes it with walls on all four sides.
    void Room(const std::vector<std::string>& rows);
    /// Takes down the room and everything in it, views included, for the next case of a table.
    void Clear();

    /// The hero at `at`, with a body of that radius and a view, under the given control scheme.
    GameEntity& Hero(engine::Vec2 at, float radius = 0.35f);
    /// Gives an entity a stand-in view at its position.
    StandInView& Show(GameEntity& entity, const BodyShape& shape);
    /// A walking enemy's view: a body solid against walls and a hit box that sees walls and
    /// weapons.
    StandInView& ShowEnemy(GameEntity& enemy, float radius = 0.4f);
    StandInView& ShowWeapon(GameEntity& weapon);

    void Controls(ControlsType controls);
    void Drag(engine::Vec2 direction);
    void Release();

    /// One frame: the systems, their clean-up with the contact lists emptied and destroyed
    /// entities removed, then the engine's frame with its physics step.
    void Frame() {
        Step();
        EndFrame();
    }
    /// The systems' Execute steps alone, for a look at one-frame requests before their clean-up.
    void Step() { systems.Execute(); }
    void EndFrame();
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    template <class System, class... Args>
    System& Add(Args&&... args) {
        auto system = std::make_unique<System>(contexts, std::forward<Args>(args)...);
        System& added = *system;
        systems.Add(std::move(system));
        return added;
    }

    int Count(const engine::Matcher& matcher) { return contexts.game().GetGroup(matcher).count(); }
    ProgressEntity& stats() { return *contexts.progress().playerStateEntity(); }
    GameContext& game() { return contexts.game(); }
    engine::Physics& physics() { return world.Module<engine::Physics>(); }
    bool InsideRoom(engine::Vec2 at) const;

    LibraryData& library() { return *_library; }
    LibEnemy& AddEnemyRecord(LibEnemy enemy);
    LibBullet& AddBulletRecord(LibBullet bullet);

    engine::ManualClock clock{0};
    engine::Random random{11};
    std::vector<std::string> sounds;
    CombatServices services{.random = random,
                            .playSound = [this](std::string_view clip) { sounds.emplace_back(clip); },
                            .wallNormal = {}};
    Contexts contexts;  // before the world, whose views link into it
    engine::World world;
    engine::Systems systems;
    LibWeapon weaponRecord;
    LibAbGroup abGroup;
    LibRoom roomRecord;

private:
    void RemoveDestroyed();
    void Block(engine::Vec2 centre, engine::Vec2 size, const char* layer);
    void ShutDoor(engine::Vec2 centre);

    std::shared_ptr<LibraryData> _library = std::make_shared<LibraryData>();
};

}  // namespace battle::testing
