/*
 * Sets up a battle room that is really drawn, in a window that is offscreen unless the environment
 * names another video driver. The constructor builds window, graphics, world and camera, registers
 * the battle templates and starts the visibility systems, the only game systems that run here.
 * Tests then place entities, most of them built on Placed, fit the camera and call Frame to draw.
 * Entities point to library records, many of them members of the room, so those must outlive the
 * entities.
 */
#include "support/DrawnRoom.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/platform/TtfGlyphs.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraSystems.h"
#include "presentation/views/BattleTemplates.h"

#include <cstdlib>
#include <tuple>
#include <vector>

namespace testing_support {

// Gives a pointer into FIGHT_KITS for an exact match of the look, or null when no kit has it.
const FightKit* FindFightKit(std::string_view look) {
    for (const FightKit& kit : FIGHT_KITS)
        if (kit.look == look) return &kit;
    return nullptr;
}

// The video driver has to be set before the window is created, because SDL reads it when it
// starts. With 0 as its last argument setenv keeps a value that is already there and still returns
// 0, so offscreen tells that the call succeeded, not which driver is used.
DrawnRoom::DrawnRoom(glm::ivec2 screen, const std::string& resourceFolder, std::string_view look,
                     engine::Vec2 roomSize)
    : screen(screen),
      offscreen(setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0),
      window(engine::WindowOptions{.title = "room", .size = screen, .resizable = false}),
      graphics(window.drawableSize()),
      resources(resourceFolder),
      fonts([this](int size) {
          return engine::OpenFont(resources.Locate("Fonts/Comfortaa-Bold.ttf").value_or(""), size);
      }),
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
    // Built last, when the game root, the camera rig and the level prefab are already in the
    // global context that the systems are given.
    systems = std::make_unique<VisibilitySystems>(contexts, world.pool());
    systems->Initialize();

    orb.prefab = "DropOrb";
    heart.prefab = "DropHeart";
    itemDrop.prefab = "DropItem";
    angel.prefab = "Angel";
    axe.prefab = "WeaponRustyAxe";
    // The pairs hold pointers, so the loop sets the size of the members themselves and not of
    // copies.
    for (auto [record, size] :
         {std::pair{&slime, 1.0f}, std::pair{&bat, 0.8f}, std::pair{&spitter, 1.0f}, std::pair{&mage, 1.1f}})
        record->size = size;
    bat.group = EnemyGroup::FLYING;
    // The first kit is used whatever the look, which chooses only the level prefab. A test that
    // wants the enemies of another look calls Dress with that kit.
    Dress(FIGHT_KITS[0]);
    room.size = roomSize;
    // Made after room.size is set, so the level starts from a room of the right size.
    level = std::make_shared<LevelData>(room);
}

DrawnRoom::~DrawnRoom() {
    // Runs before any member is destroyed, so the entities go while the world, the systems and the
    // records they point to still exist.
    contexts.Reset();
}

void DrawnRoom::Dress(const FightKit& kit) {
    // The order is the link between kit and records: entry 0 dresses the slime, entry 1 the bat,
    // and so on. A kit may name at most four enemies and three shots; with fewer, the remaining
    // records keep the prefab they had.
    LibEnemy* common[] = {&slime, &bat, &spitter, &mage};
    for (std::size_t i = 0; i < kit.enemies.size(); ++i) common[i]->prefab = kit.enemies[i];
    lord.prefab = kit.boss;
    lord.size = kit.bossSize;
    LibBullet* shots[] = {&spit, &bone, &puddle};
    for (std::size_t i = 0; i < kit.shots.size(); ++i) shots[i]->prefab = kit.shots[i];
}

// The common base of hero, enemies, shots and weapons. The collision and trigger lists are present
// but empty, as for something that touches nothing.
GameEntity& DrawnRoom::Placed(engine::Vec2 at) {
    GameEntity& entity = contexts.game().CreateEntity();
    entity.AddPosition(at);
    entity.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    entity.AddTrigger(std::vector<int>{}, std::vector<int>{});
    entity.isVisible(true);
    return entity;
}

GameEntity& DrawnRoom::PlaceRoom() {
    GameEntity& entity = contexts.game().CreateEntity();
    entity.AddLevel(level);
    entity.isVisible(true);
    return entity;
}

GameEntity& DrawnRoom::Hero(engine::Vec2 at, float health, float maxHealth) {
    GameEntity& hero = Placed(at);
    hero.AddHealth(health, maxHealth);
    hero.AddRotation(0.0f);
    hero.AddPlayerMoveState(PlayerMoveState::RUN);
    // There is no library record for the hero, only the axe as weapon, so what is run on this
    // entity must not need lib.
    hero.AddPlayer(PlayerData{.lib = nullptr, .libWeapon = &axe});
    return hero;
}

GameEntity& DrawnRoom::Enemy(const LibEnemy& kind, engine::Vec2 at, float health, float maxHealth) {
    GameEntity& enemy = Placed(at);
    // Only the address of the kind is kept, so it must live as long as the entity; a temporary
    // will not do. The same goes for the kind in Shot.
    enemy.AddEnemy(EnemyData{.lib = &kind});
    enemy.AddHealth(health, maxHealth);
    enemy.AddRotation(180.0f);
    enemy.AddActive(true);
    enemy.AddCollisionActive(true);
    enemy.AddEffectViewState(EffectViewType::NONE);
    return enemy;
}

GameEntity& DrawnRoom::Shot(const LibBullet& kind, engine::Vec2 at, bool active, float rotation,
                            engine::Vec3 scale) {
    GameEntity& shot = Placed(at);
    shot.AddBullet(BulletData{&kind});
    shot.AddActive(active);
    shot.AddRotation(rotation);
    shot.AddScale(scale);
    return shot;
}

GameEntity& DrawnRoom::Weapon(engine::Vec2 at, float rotation, EffectViewType effect) {
    GameEntity& weapon = Placed(at);
    weapon.AddWeapon(WeaponData{&axe});
    weapon.AddHeight(1.2f);
    weapon.AddRotation(rotation);
    weapon.AddScale(engine::Vec3(1));
    weapon.AddEffectViewState(effect);
    return weapon;
}

void DrawnRoom::FitCamera(float y) {
    // Fits the width of the room to the requested screen size; the room's height plays no part.
    // The rig then stays centred on x, and y moves the view along the room.
    rig.Init(CameraInitializeSystem::FittingSize(room.size.x, float(screen.x), float(screen.y)));
    rig.Transform().worldPosition({0.0f, y, 0.0f});
}

void DrawnRoom::Frame() {
    // The systems go first, so that changes made to the entities since the last frame reach the
    // views before the world runs and draws this one.
    systems->Execute();
    world.RunFrame(FRAME);
}

}  // namespace testing_support
