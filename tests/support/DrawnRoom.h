#pragma once
// A room drawn as the game draws it, off screen, without the rules of a run: the dungeon's camera
// rig, a dungeon's look from the compiled content and the view systems, over entities placed by
// hand. The records stand in for the library's starter kinds, each named after its model.

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/TtfGlyphs.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Ui.h"
#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LootRecords.h"
#include "presentation/VisibilitySystems.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraSystems.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Level.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace testing_support {

class DrawnRoom {
public:
    /// A window of `screen` pixels over the resource folder, with the rooms of the look `look`.
    DrawnRoom(glm::ivec2 screen, const std::string& resourceFolder, const std::string& look)
        : window(engine::WindowOptions{.title = "room", .size = screen, .resizable = false}),
          graphics(window.drawableSize()),
          resources(resourceFolder),
          world({.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}),
          rig(BuildCameraRig(world.LoadBootScene("Boot").CreateRoot("CameraRig"))) {
        world.Module<engine::RenderWorld>().Attach(&graphics);
        engine::Ui::Of(world).fonts(&fonts);
        BattleTemplates::Register(world.templates());
        ContextsIdExtensions::SubscribeId(contexts);
        engine::GameObject& game = world.bootScene().CreateRoot("Game");
        contexts.global().SetGame(&game.transform(), &rig);
        prefab = BattleTemplates::LoadLevelPrefab(game, look);
        contexts.global().SetLevelPrefab(prefab);
        systems = std::make_unique<VisibilitySystems>(contexts, world.pool());
        systems->Initialize();
        Records();
    }
    ~DrawnRoom() { contexts.Reset(); }
    DrawnRoom(const DrawnRoom&) = delete;
    DrawnRoom& operator=(const DrawnRoom&) = delete;

    /// The room's floor of this many cells, and the entity that draws it.
    void Floor(int width, int height) {
        room.size = {static_cast<float>(width), static_cast<float>(height)};
        level = std::make_shared<LevelData>(room);
        GameEntity& levelEntity = contexts.game().CreateEntity();
        levelEntity.AddLevel(level);
        levelEntity.isVisible(true);
    }
    /// The camera fitted to the room's width, over the hero standing this far up the room.
    void FitCamera(float heroY) {
        const glm::ivec2 size = window.drawableSize();
        rig.Init(CameraInitializeSystem::FittingSize(room.size.x, float(size.x), float(size.y)));
        rig.Transform().worldPosition({0.0f, heroY, 0.0f});
    }

    /// A visible entity with its position and empty contact lists, as every view wants one.
    GameEntity& Placed(engine::Vec2 at) {
        GameEntity& entity = contexts.game().CreateEntity();
        entity.AddPosition(at);
        entity.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
        entity.AddTrigger(std::vector<int>{}, std::vector<int>{});
        entity.isVisible(true);
        return entity;
    }
    /// The hero, running, with the axe in hand.
    GameEntity& Hero(engine::Vec2 at, float health, float maxHealth) {
        GameEntity& hero = Placed(at);
        hero.AddHealth(health, maxHealth);
        hero.AddRotation(0.0f);
        hero.AddPlayerMoveState(PlayerMoveState::RUN);
        hero.AddPlayer(PlayerData{.lib = nullptr, .libWeapon = &axe});
        return hero;
    }
    /// An enemy facing the hero, as its creation makes it.
    GameEntity& Enemy(const LibEnemy& kind, engine::Vec2 at, float health, float maxHealth) {
        GameEntity& enemy = Placed(at);
        enemy.AddEnemy(EnemyData{.lib = &kind});
        enemy.AddHealth(health, maxHealth);
        enemy.AddRotation(180.0f);
        enemy.AddActive(true);
        enemy.AddCollisionActive(true);
        enemy.AddEffectViewState(EffectViewType::NONE);
        return enemy;
    }
    GameEntity& Bullet(const LibBullet& kind, engine::Vec2 at, float rotation, engine::Vec3 scale,
                       bool active = true) {
        GameEntity& shot = Placed(at);
        shot.AddBullet(BulletData{&kind});
        shot.AddActive(active);
        shot.AddRotation(rotation);
        shot.AddScale(scale);
        return shot;
    }
    /// A thrown axe in flight.
    GameEntity& Weapon(engine::Vec2 at, float rotation, EffectViewType effect) {
        GameEntity& weapon = Placed(at);
        weapon.AddWeapon(WeaponData{&axe});
        weapon.AddHeight(1.2f);
        weapon.AddRotation(rotation);
        weapon.AddScale(engine::Vec3(1));
        weapon.AddEffectViewState(effect);
        return weapon;
    }

    /// The views follow their entities, then the world runs a frame and draws it.
    void RunFrame(float seconds) {
        systems->Execute();
        world.RunFrame(seconds);
    }

private:
    void Records() {
        for (auto [name, record] : {std::pair{"BulletSpit", &spit}, std::pair{"BulletBone", &bone},
                                    std::pair{"BulletPuddle", &puddle}})
            record->prefab = name;
        orb.prefab = "DropOrb";
        heart.prefab = "DropHeart";
        itemDrop.prefab = "DropItem";
        angel.prefab = "Angel";
        axe.prefab = "WeaponRustyAxe";
        for (auto [record, name, size] :
             {std::tuple{&slime, "Slime", 1.0f}, std::tuple{&bat, "Bat", 0.8f},
              std::tuple{&spitter, "Spitter", 1.0f}, std::tuple{&mage, "BoneMage", 1.1f},
              std::tuple{&lord, "BoneLord", 2.2f}}) {
            record->prefab = name;
            record->size = size;
        }
        bat.group = EnemyGroup::FLYING;
    }

public:
    bool video = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;  // a display is never needed
    engine::Window window;
    engine::Graphics graphics;
    engine::ManualClock clock{0};
    engine::Random random{4};
    engine::Resources resources;
    engine::Fonts fonts{[this](int size) {
        return engine::OpenFont(resources.Locate("Fonts/Comfortaa-Bold.ttf").value_or(""), size);
    }};
    // The records and the contexts outlive the world, whose views hold their entities.
    LibBullet spit, bone, puddle;
    LibDrop orb, heart, itemDrop;
    LibNpc angel;
    LibWeapon axe;
    LibEnemy slime, bat, spitter, mage, lord;
    LibItem item;
    LibRoom room;
    Contexts contexts;
    engine::World world;
    CameraController& rig;
    Level* prefab = nullptr;
    std::unique_ptr<VisibilitySystems> systems;
    std::shared_ptr<LevelData> level;
};

}  // namespace testing_support
