/*
 * Turns level data into entities. Execute resets the room statistics and Build then walks the
 * grid, handing each block to CreateCell, which picks the entity by content type and adds enemy
 * health and the boss flag to those fresh statistics. Item drops are dealt last, when the enemies
 * exist. The library, the player state and the dungeon progress are read without null checks, so a
 * run must be set up before a level is added.
 */
#include "battle/run/LevelInitializeSystem.h"

#include "battle/combat/DropExtensions.h"
#include "battle/enemies/EnemyExtensions.h"
#include "battle/room/LevelData.h"
#include "battle/run/NpcSystem.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

namespace {

/// A new visible entity standing at a cell's centre.
GameEntity& Placed(GameContext& game, engine::Vec2 at) {
    // Adds only what the plain cells share; the caller puts the component that gives the cell its
    // meaning on the returned reference.
    GameEntity& entity = game.CreateEntity();
    entity.isVisible(true);
    entity.AddPosition(at);
    return entity;
}

}  // namespace

LevelInitializeSystem::LevelInitializeSystem(Contexts& contexts, engine::Random& random)
    : engine::ReactiveSystem<GameEntity>(contexts.game().CreateCollector(GameMatcher::Level())),
      _contexts(contexts),
      _random(random) {}

void LevelInitializeSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* level : entities) {
        level->isVisible(true);
        // Reset before Build, because CreateCell adds to these numbers; the other way round the
        // new room's totals would be wiped.
        _contexts.progress().ReplaceStatisticsRoom(0.f, 0.f, 0.f, false, 0.f, 0.f, 0.f, 0.f,
                                                   std::map<int, float>{}, std::map<int, float>{});
        Build(*level->level()->data);
    }
}

void LevelInitializeSystem::Build(const LevelData& level) {
    for (int x = 0; x < level.width(); ++x)
        for (int y = 0; y < level.height(); ++y) CreateCell(level, level.blocks.at(x, y));
    // Needs the finished grid: an enemy created after this call would get no share of the drops.
    // It draws from the same random source as the ground decoration, so for a given seed the
    // number of empty cells affects the drops too.
    DropExtensions::FillEnemyItemDrops(_contexts.game(), _contexts.progress(),
                                       *_contexts.global().library()->library, _random);
}

Side LevelInitializeSystem::WaterMask(const LevelData& level, int x, int y) {
    // Starts from C, so a pool cell with no water around it still has a valid value.
    int mask = static_cast<int>(Side::C);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            // Skips the cell itself and neighbours off the grid, which thus count as dry: the
            // corner (0, 0) looks at three neighbours only. The bounds test must come before the
            // block lookup below.
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= level.width() || ny >= level.height())
                continue;
            // Bits run row by row through the 3 by 3 square: the neighbour at dx -1, dy 0 sets bit
            // 3 (8) and the one at dx 0, dy 1 sets bit 7 (128), so water at both adds 136 to the
            // mask.
            if (level.blocks.at(nx, ny).lib.contentType == ContentType::WATER)
                mask |= 1 << ((dy + 1) * 3 + (dx + 1));
        }
    }
    return static_cast<Side>(mask);
}

void LevelInitializeSystem::CreateCell(const LevelData& level, const BlockData& block) {
    GameContext& game = _contexts.game();
    const LibraryData& library = *_contexts.global().library()->library;
    const engine::Vec2 at = level.CellCentre(block.cell());
    switch (block.lib.contentType) {
        case ContentType::PLAYER:
            CreateHero(at);
            break;
        case ContentType::ENEMY: {
            ProgressContext& progress = _contexts.progress();
            GameEntity& enemy = EnemyExtensions::CreateEnemy(game, block.lib.contentId, library,
                                                             *progress.playerStateEntity(), at);
            StatisticsRoomComponent& statistics = *progress.statisticsRoom();
            // Sums over the room: enemies with a maximum of 100 and 250 leave 350. One boss is
            // enough to set the flag, and later enemies don't clear it.
            statistics.enemyHealth += enemy.health()->max;
            if (enemy.enemy()->data.lib->type == EnemyType::BOSS) statistics.boss = true;
            break;
        }
        case ContentType::WALL:
            Placed(game, at).isWall(true);
            break;
        case ContentType::WATER:
            // The mask reads the level data, not entities, so it does not matter that some
            // neighbours have not been created yet.
            Placed(game, at).AddWater(WaterMask(level, block.x, block.y));
            break;
        case ContentType::TRAP:
            Placed(game, at).isTrap(true);
            break;
        case ContentType::TUTORIAL: {
            const LibAbGroup* group = _contexts.profile().ab()->group;
            // No A/B group counts as not having normal controls, so mark 0 then stays 0; with them
            // it becomes 3. Other marks pass through unchanged.
            const bool normalControls =
                group != nullptr && group->controls == ControlsType::NORMAL_MOVE_ATTACK;
            Placed(game, at).AddTutorialView(
                block.lib.contentId == 0 && normalControls ? NORMAL_CONTROLS_MARK : block.lib.contentId);
            break;
        }
        case ContentType::DOOR: {
            constexpr float OPEN_DELAY = 0.2f;  // seconds from the cleared room to the open door
            GameEntity& door = Placed(game, at);
            // The door carries the floor it leads to: on floor 0 it holds 1.
            door.AddDoor(_contexts.progress().dungeonProgress()->floorIndex + 1);
            door.AddTrigger(std::vector<int>{}, std::vector<int>{});
            door.AddDelay(OPEN_DELAY);
            break;
        }
        case ContentType::NPC:
            NpcExtensions::CreateNpc(game, block.lib.contentId, library, at);
            break;
        case ContentType::NONE:
            // A chance of 0.005 means about one empty cell in 200. The number is drawn for every
            // empty cell, whether or not decoration follows.
            if (_random.Range(0.f, 1.f) < GROUND_DECOR_CHANCE) Placed(game, at).isGroundDecor(true);
            break;
    }
}

void LevelInitializeSystem::CreateHero(engine::Vec2 at) {
    const LibraryData& library = *_contexts.global().library()->library;
    ProgressContext& progress = _contexts.progress();
    const ProgressEntity& stats = *progress.playerStateEntity();
    const EquipComponent* equip = _contexts.profile().equip();
    // The weapon is looked up in the library by the equipped item's content id; with an empty
    // weapon slot the hero is built with a null weapon.
    const LibWeapon* weapon = equip != nullptr && equip->weapon != nullptr
                                  ? library.GetWeapon(equip->weapon->lib->contentId)
                                  : nullptr;
    // The shield count is read only while the SHIELD ability is active; otherwise the hero starts
    // with 0 and no shield effect.
    const int shield = UpgradeExtensions::UpgradeLogicActive(stats, UpgradeLogicType::SHIELD)
                           ? stats.shieldStat()->count
                           : 0;

    GameEntity& hero = _contexts.game().CreateEntity();
    hero.isVisible(true);
    hero.AddPlayer(PlayerData{&*library.player, weapon});
    hero.AddPosition(at);
    hero.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    hero.AddTrigger(std::vector<int>{}, std::vector<int>{});
    // The first number comes from the run state and the second from the health stat, so a hero
    // resumed below full health enters the room with that lower value.
    hero.AddHealth(progress.playerState()->health, stats.healthStat()->current);
    hero.AddRotation(0.f);
    hero.AddBodyActive(true);
    hero.AddDirection(engine::Vec2(0, 1));
    hero.AddViewDirection(engine::Vec2(0, 1));
    hero.AddBounceDirection(engine::Vec2(0, 0));
    // Attacks per second become seconds per attack: a speed of 2 gives 0.5. The stat must not be
    // zero.
    hero.AddCooldown(1 / stats.attackSpeedStat()->current);
    hero.AddTarget(-1);
    hero.AddShield(shield);
    hero.AddEffectViewState(shield >= 1 ? EffectViewType::SHIELD : EffectViewType::NONE);
    hero.AddStep(0.f);
    hero.AddPlayerMoveState(PlayerMoveState::IDLE);
    hero.AddTargetMoveBlock(static_cast<const BlockData*>(nullptr));
    hero.AddPlayerMoveBoost(0.f);
    hero.AddVisualSize(stats.playerSizeStat()->current);
    hero.AddCollisionRadius(stats.playerCollisionRadiusStat()->current);
}
