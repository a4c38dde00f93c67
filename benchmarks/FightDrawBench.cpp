// An ordinary fight drawn as the game draws it, off screen at 540 x 960: a dungeon's look on a
// room of the first floor's size, with the hero, five enemies of the dungeon's common kinds and
// its biggest boss, twenty of their shots in flight and a thrown weapon, through the dungeon's
// camera rig with its distortion texture and final pass. Each frame waits for the GPU to finish.
// One run for each dungeon's look.

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "presentation/VisibilitySystems.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraSystems.h"
#include "presentation/views/BattleTemplates.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

constexpr glm::ivec2 SCREEN{540, 960};
constexpr int ROOM_WIDTH = 11, ROOM_HEIGHT = 13;

/// The resource folder beside the program, as the game finds its own.
std::string ResourcesBeside() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string();
}

/// One dungeon's fight: its look, three common enemies (the second flies), its biggest boss and
/// two of its shots.
struct Kit {
    const char* look;
    std::array<const char*, 3> enemies;
    const char* boss;
    float bossSize;
    std::array<const char*, 2> shots;
};
constexpr Kit KITS[] = {
    {"Crypt", {"Slime", "Bat", "Spitter"}, "BoneLord", 2.2f, {"BulletSpit", "BulletBone"}},
    {"EmberHalls",
     {"MagmaSlug", "FireImp", "CinderTotem"},
     "CinderWitch",
     1.8f,
     {"BulletEmber", "BulletEmberBolt"}},
    {"FrostHollows",
     {"FrostMite", "FrostWisp", "FrostArcher"},
     "FrostGolem",
     2.2f,
     {"BulletFrostIcicle", "BulletFrostShard"}},
    {"DrownedTemple",
     {"DrownedCrab", "DrownedWraith", "DrownedCaller"},
     "DrownedMaw",
     2.4f,
     {"BulletDrownedBrine", "BulletDrownedFlame"}},
};

struct Fight {
    explicit Fight(const Kit& kit)
        : window(engine::WindowOptions{.title = "fight", .size = SCREEN, .resizable = false}),
          graphics(window.drawableSize()),
          resources(ResourcesBeside()),
          world({.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}),
          rig(BuildCameraRig(world.LoadBootScene("Boot").CreateRoot("CameraRig"))) {
        world.Module<engine::RenderWorld>().Attach(&graphics);
        BattleTemplates::Register(world.templates());
        ContextsIdExtensions::SubscribeId(contexts);
        engine::GameObject& game = world.bootScene().CreateRoot("Game");
        contexts.global().SetGame(&game.transform(), &rig);
        contexts.global().SetLevelPrefab(BattleTemplates::LoadLevelPrefab(game, kit.look));
        systems = std::make_unique<VisibilitySystems>(contexts, world.pool());
        systems->Initialize();
        for (auto [record, name, size] :
             {std::tuple{&slime, kit.enemies[0], 1.0f}, std::tuple{&bat, kit.enemies[1], 0.8f},
              std::tuple{&spitter, kit.enemies[2], 1.0f}, std::tuple{&boss, kit.boss, kit.bossSize}}) {
            record->prefab = name;
            record->size = size;
        }
        bat.group = EnemyGroup::FLYING;
        spit.prefab = kit.shots[0];
        bone.prefab = kit.shots[1];
        axe.prefab = "WeaponRustyAxe";
        room.size = {static_cast<float>(ROOM_WIDTH), static_cast<float>(ROOM_HEIGHT)};
        level = std::make_shared<LevelData>(room);
        Build();
        rig.Init(CameraInitializeSystem::FittingSize(room.size.x, float(SCREEN.x), float(SCREEN.y)));
        rig.Transform().worldPosition({0.0f, 4.0f, 0.0f});
    }
    ~Fight() { contexts.Reset(); }

    GameEntity& Placed(engine::Vec2 at) {
        GameEntity& entity = contexts.game().CreateEntity();
        entity.AddPosition(at);
        entity.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
        entity.AddTrigger(std::vector<int>{}, std::vector<int>{});
        entity.isVisible(true);
        return entity;
    }

    void Build() {
        GameEntity& levelEntity = contexts.game().CreateEntity();
        levelEntity.AddLevel(level);
        levelEntity.isVisible(true);
        for (engine::Vec2 pillar :
             {engine::Vec2{-3, 4.5f}, engine::Vec2{3, 4.5f}, engine::Vec2{-3, 8.5f}, engine::Vec2{3, 8.5f}})
            Placed(pillar).isWall(true);
        Placed({0.0f, 12.5f}).AddDoor(2);
        GameEntity& hero = Placed({0.0f, 2.0f});
        hero.AddHealth(90.0f, 140.0f);
        hero.AddRotation(0.0f);
        hero.AddPlayerMoveState(PlayerMoveState::RUN);
        hero.AddPlayer(PlayerData{.lib = nullptr, .libWeapon = &axe});
        const LibEnemy* kinds[] = {&slime, &bat, &spitter, &slime, &bat, &boss};
        for (int i = 0; i < 6; ++i) {
            GameEntity& enemy =
                Placed({-3.5f + static_cast<float>(i % 3) * 3.5f, 6.5f + static_cast<float>(i / 3) * 3.0f});
            enemy.AddEnemy(EnemyData{.lib = kinds[i]});
            enemy.AddHealth(i % 2 == 0 ? 40.0f : 22.0f, 40.0f);
            enemy.AddRotation(180.0f);
            enemy.AddActive(true);
            enemy.AddCollisionActive(true);
            enemy.AddEffectViewState(EffectViewType::NONE);
        }
        for (int i = 0; i < 20; ++i) {
            GameEntity& shot =
                Placed({-4.0f + static_cast<float>(i % 10) * 0.9f, 3.5f + static_cast<float>(i / 10) * 1.2f});
            shot.AddBullet(BulletData{i % 2 == 0 ? &spit : &bone});
            shot.AddActive(true);
            shot.AddRotation(static_cast<float>(i * 41));
            shot.AddScale(engine::Vec3(0.6f));
        }
        GameEntity& weapon = Placed({1.0f, 4.0f});
        weapon.AddWeapon(WeaponData{&axe});
        weapon.AddHeight(1.2f);
        weapon.AddRotation(-60.0f);
        weapon.AddScale(engine::Vec3(1));
        weapon.AddEffectViewState(EffectViewType::NONE);
    }

    void Frame() {
        systems->Execute();
        world.RunFrame(1.0f / 60.0f);
        glFinish();
    }

    bool video = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    engine::Window window;
    engine::Graphics graphics;
    engine::ManualClock clock{0};
    engine::Random random{4};
    engine::Resources resources;
    // The records and the contexts outlive the world, whose views hold their entities.
    LibBullet spit, bone;
    LibWeapon axe;
    LibEnemy slime, bat, spitter, boss;
    LibRoom room;
    Contexts contexts;
    engine::World world;
    CameraController& rig;
    std::unique_ptr<VisibilitySystems> systems;
    std::shared_ptr<LevelData> level;
};

void OrdinaryFight(benchmark::State& state) {
    const Kit& kit = KITS[state.range(0)];
    state.SetLabel(kit.look);
    Fight fight(kit);
    for (int i = 0; i < 10; ++i) fight.Frame();  // views spawned, trails filled
    for (auto _ : state) fight.Frame();
    state.counters["drawCalls"] = fight.world.FindModule<engine::RenderWorld>()->lastDrawCalls();
}

BENCHMARK(OrdinaryFight)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
