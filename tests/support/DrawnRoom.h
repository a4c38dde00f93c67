#pragma once
// A room set by hand and drawn as the game draws a fight, off screen: a dungeon's look through its
// camera rig, the battle's templates, the view systems and records standing in for the
// configuration's. The caller places the entities; the views follow them as they do in a run.

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameEnums.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LootRecords.h"
#include "presentation/VisibilitySystems.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CameraController;
class Level;

namespace testing_support {

/// The models of one dungeon's fight: four common enemies (the second flies), its biggest boss and
/// three of its shots.
struct FightKit {
    const char* look;
    std::array<const char*, 4> enemies;
    const char* boss;
    float bossSize;
    std::array<const char*, 3> shots;
};
inline constexpr FightKit FIGHT_KITS[] = {
    {"Crypt",
     {"Slime", "Bat", "Spitter", "BoneMage"},
     "BoneLord",
     2.2f,
     {"BulletSpit", "BulletBone", "BulletPuddle"}},
    {"EmberHalls",
     {"MagmaSlug", "FireImp", "CinderTotem", "AshHound"},
     "CinderWitch",
     1.8f,
     {"BulletEmber", "BulletLavaPool", "BulletFlameRing"}},
    {"FrostHollows",
     {"FrostMite", "FrostWisp", "FrostArcher", "FrostSeer"},
     "FrostGolem",
     2.2f,
     {"BulletFrostIcicle", "BulletFrostShard", "BulletFrostHail"}},
    {"DrownedTemple",
     {"DrownedCrab", "DrownedWraith", "DrownedCaller", "DrownedAcolyte"},
     "DrownedMaw",
     2.4f,
     {"BulletDrownedBrine", "BulletDrownedFlame", "BulletDrownedWhirl"}},
};
/// The kit of a dungeon's look; null when there is none.
const FightKit* FindFightKit(std::string_view look);

class DrawnRoom {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// A screen of this size, the resource folder, the look's room prefab and a room of this size;
    /// the records are dressed as the crypt's fight.
    DrawnRoom(glm::ivec2 screen, const std::string& resourceFolder, std::string_view look,
              engine::Vec2 roomSize);
    ~DrawnRoom();
    DrawnRoom(const DrawnRoom&) = delete;
    DrawnRoom& operator=(const DrawnRoom&) = delete;

    /// The enemy and shot records take the kit's models.
    void Dress(const FightKit& kit);

    /// An entity on the floor, with the lists every placed one has.
    GameEntity& Placed(engine::Vec2 at);
    /// The entity of the room itself, which the walls and the floor follow.
    GameEntity& PlaceRoom();
    /// The hero running, holding the axe.
    GameEntity& Hero(engine::Vec2 at, float health, float maxHealth);
    /// An enemy facing the hero, as creation makes it.
    GameEntity& Enemy(const LibEnemy& kind, engine::Vec2 at, float health, float maxHealth);
    GameEntity& Shot(const LibBullet& kind, engine::Vec2 at, bool active, float rotation, engine::Vec3 scale);
    /// A thrown axe in the air.
    GameEntity& Weapon(engine::Vec2 at, float rotation, EffectViewType effect);

    /// The camera as the room's set-up fits it to the room's width, above the floor point (0, y).
    void FitCamera(float y);
    /// One frame of the view systems and the world.
    void Frame();

    glm::ivec2 screen;
    bool offscreen;  // set before the window opens
    engine::Window window;
    engine::Graphics graphics;
    engine::ManualClock clock{0};
    engine::Random random{4};
    engine::Resources resources;
    engine::Fonts fonts;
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
