#pragma once
// A world with the build's resource folder, the battle's templates and a small library of the
// starter weapons and enemies, for the tests of the hero's and the enemies' views. Views are
// linked as the view spawning links them; Frames delivers the change events, then runs frames.

#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameEventSystems.h"
#include "ecs/state/GlobalEventSystems.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Enemy.h"
#include "presentation/views/Player.h"

#include <array>
#include <memory>

namespace actors {

constexpr float FRAME = 1.f / 60;
/// The starter weapons by library id, and the starter enemies by their index in the library.
constexpr int AXE = 101, CLEAVER = 102, SPEAR = 103, DISC = 104;
constexpr std::array<const char*, 4> WEAPONS{"WeaponRustyAxe", "WeaponBoneCleaver", "WeaponHunterSpear",
                                             "WeaponMoonDisc"};
constexpr int SLIME = 0, BAT = 1, SPITTER = 2, BONE_MAGE = 3, BONE_LORD = 4;
constexpr std::array<const char*, 5> ENEMIES{"Slime", "Bat", "Spitter", "BoneMage", "BoneLord"};
constexpr std::array<float, 5> ENEMY_SIZES{1.0f, 0.8f, 1.0f, 1.1f, 2.2f};

class ActorFixture : public ::testing::Test {
protected:
    ActorFixture() : world({.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}) {
        contexts.Reset();
        root = &world.LoadBootScene("Boot").CreateRoot("Game");
        BattleTemplates::Register(world.templates());
        ContextsIdExtensions::SubscribeId(contexts);
        auto made = std::make_shared<LibraryData>();
        for (int i = 0; i < static_cast<int>(WEAPONS.size()); ++i) {
            LibWeapon& weapon = made->weapons->emplace_back().emplace();
            weapon.id = AXE + i;
            weapon.prefab = WEAPONS[std::size_t(i)];
        }
        for (int i = 0; i < static_cast<int>(ENEMIES.size()); ++i) {
            LibEnemy& enemy = made->enemies->emplace_back().emplace();
            enemy.id = i + 1;
            enemy.prefab = ENEMIES[std::size_t(i)];
            enemy.group = i == BAT ? EnemyGroup::FLYING : EnemyGroup::GROUND;
            enemy.size = ENEMY_SIZES[std::size_t(i)];
        }
        library = made;
        contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(made));
        contexts.global().SetTimeScale(1.0f);
    }
    ~ActorFixture() override { contexts.Reset(); }

    GameEntity& Entity(engine::Vec2 at) {
        GameEntity& entity = contexts.game().CreateEntity();
        entity.AddPosition(at);
        return entity;
    }
    /// The hero with the weapon of that library id, at 70 of 100 health unless changed.
    Player& Hero(engine::Vec2 at = {0, 0}, int weapon = AXE) {
        GameEntity& hero = Entity(at);
        hero.AddHealth(70.f, 100.f);
        hero.AddPlayerMoveState(PlayerMoveState::IDLE);
        hero.AddPlayer(
            PlayerData{.lib = nullptr, .libWeapon = &*library->weapons->at(std::size_t(weapon - AXE))});
        return Link<Player>(BattleTemplates::PLAYER, hero);
    }
    /// An enemy as enemy creation makes it, unhurt at 40 health.
    Enemy& Foe(int index, engine::Vec2 at = {2, 2}) {
        GameEntity& enemy = Entity(at);
        enemy.AddEnemy(EnemyData{.lib = &*library->enemies->at(std::size_t(index))});
        enemy.AddHealth(40.f, 40.f);
        enemy.AddActive(true);
        enemy.AddCollisionActive(true);
        enemy.AddEffectViewState(EffectViewType::NONE);
        return Link<Enemy>(BattleTemplates::EnemyTemplateName(*enemy.enemy()->data.lib), enemy);
    }
    template <class V>
    V& Link(std::string_view templateName, GameEntity& entity) {
        engine::GameObject* object = world.pool().Spawn(templateName, *root);
        EXPECT_TRUE(object) << templateName;
        V& view = *object->Get<V>();
        view.Link(entity);
        entity.AddView(static_cast<IView*>(&view));
        last = &entity;
        return view;
    }
    /// Unlinks the entity's view, returns it to the pool and destroys the entity.
    void Remove(GameEntity& entity) {
        IView& view = *entity.view()->value;
        view.Unlink(entity);
        world.pool().Despawn(view.Transform()->gameObject());
        entity.Destroy();
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            gameEvents.Execute();
            globalEvents.Execute();
            world.RunFrame(FRAME);
        }
    }

    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::Resources resources{CINDERDEEP_RESOURCES};
    Contexts& contexts = Contexts::sharedInstance();
    engine::World world;
    engine::GameObject* root = nullptr;
    std::shared_ptr<const LibraryData> library;
    GameEventSystems gameEvents{contexts};
    GlobalEventSystems globalEvents{contexts};
    GameEntity* last = nullptr;  // the entity of the view linked last
};

}  // namespace actors
