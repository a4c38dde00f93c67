// The combat frame of a crowded room: 400 enemy bullets in flight (half of them homing), 40
// poisoned enemies inside the hero's aura, and the hit resolution walking every trigger list.
// Bullets live forever and nothing touches, so every frame does the same work.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/combat/BattleSystem.h"
#include "battle/combat/BulletExtensions.h"
#include "battle/combat/BulletSystem.h"
#include "battle/combat/StatusSystems.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

namespace {

// Also the item count given to the benchmark, so the reported rate is bullets, though each frame's
// time includes the poison, aura and hit resolution too.
constexpr int BULLETS = 400;
constexpr int ENEMIES = 40;
constexpr float FRAME = 1.f / 60;

// Holds the whole fight. The systems are declared last and so destroyed first, while the contexts
// and services they were built with still exist; random stands before services because its
// initializer uses it.
struct Room {
    Contexts contexts;
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    LibRoom room;
    LibEnemy enemy;
    LibBullet straight;
    LibBullet homing;
    engine::Random random{3};
    CombatServices services{random, {}, {}};
    std::unique_ptr<BulletSystem> bullets;
    std::unique_ptr<PoisonSystem> poison;
    std::unique_ptr<AttackAuraSystem> aura;
    std::unique_ptr<BattleSystem> battle;

    // Fills the library, the level, the stats and the entities first and builds the systems last,
    // so that they start on a finished world.
    Room() {
        ContextsIdExtensions::SubscribeId(contexts);
        GameContext& game = contexts.game();
        library->globals.emplace();
        library->boost.emplace();
        library->boost->max = 1;
        // The contexts share this same library object through a const pointer; it is not a copy.
        contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
        contexts.global().SetTime(0.f, FRAME, FRAME, FRAME);
        contexts.global().SetTimeScale(1.f);
        room.size = {9, 16};
        game.SetLevel(std::make_shared<LevelData>(room));
        Stats(contexts.progress().SetPlayerState(100.f));
        contexts.progress().SetBoost(engine::Vec2(0, 0), 0.f, 0.f, 0.f, 0.f);
        contexts.progress().SetStatisticsRoom(0.f, 0.f, 0.f, false, 0.f, 0.f, 0.f, 0.f,
                                              std::map<int, float>{}, std::map<int, float>{});

        GameEntity& hero = game.CreateEntity();
        hero.AddPlayer(PlayerData{});
        // Near 1e9 neighbouring floats are 64 apart, so a single loss below 32 rounds back to the
        // same health and long runs do not wear anyone down.
        hero.AddHealth(1e9f, 1e9f);
        hero.AddPosition(engine::Vec2(0, 0));
        hero.AddTrigger(std::vector<int>{}, std::vector<int>{});

        std::vector<GameEntity*> shooters;
        for (int i = 0; i < ENEMIES; ++i) {
            GameEntity& e = game.CreateEntity();
            e.AddEnemy(EnemyData{&enemy});
            e.AddHealth(1e9f, 1e9f);
            // Eight columns and five rows close around the hero at (0, 0): enemy 4 stands right on
            // the hero, and the farthest, enemy 32 at (-1, 1), is about 1.41 away.
            e.AddPosition(
                engine::Vec2(static_cast<float>(i % 8) * 0.25f - 1, static_cast<float>(i / 8) * 0.25f));
            e.AddActive(true);
            e.AddPoison(1e9f, 0.5f, 1.f, 0.f);
            shooters.push_back(&e);
        }
        // Goes through pointers so that the room's own two records are changed, before any bullet
        // is made from them.
        for (LibBullet* lib : {&straight, &homing}) {
            lib->speed = 4;
            lib->activeTime = 1e9f;
        }
        homing.playerHoming = true;
        homing.homingSpeed = 90;
        for (int i = 0; i < BULLETS; ++i) {
            // Twenty columns by twenty rows, from (-4, 2) to (3.6, 15.3), all above the enemies,
            // whose rows end at y = 1. Columns alternate between straight and homing, and each
            // enemy is the shooter of ten bullets of one kind, as 40 is even.
            const engine::Vec2 from(static_cast<float>(i % 20) * 0.4f - 4,
                                    static_cast<float>(i / 20) * 0.7f + 2);
            BulletExtensions::CreateBullet(game, *shooters[static_cast<std::size_t>(i % ENEMIES)],
                                           i % 2 == 0 ? straight : homing, from, engine::Vec2(0, 0));
        }
        bullets = std::make_unique<BulletSystem>(contexts, services);
        poison = std::make_unique<PoisonSystem>(contexts, services);
        aura = std::make_unique<AttackAuraSystem>(contexts, services);
        battle = std::make_unique<BattleSystem>(contexts, services);
    }

    static void Stats(ProgressEntity& s) {
        s.AddInvulnerabilityTimeStat(0.f, 0.f);
        s.AddEvadeChanceStat(0.f, 0.f);
        s.AddHealthEvadeStat(0.f, 0.f);
        s.AddCritChanceStat(0.1f, 0.1f);
        s.AddCritDamageCoefStat(2.f, 2.f);
        s.AddHeadshotChanceStat(0.f, 0.f);
        s.AddEnemyBulletSpeedStat(1.f, 1.f);
        s.AddAttackStat(1.f, 1.f);
        s.AddAttackAuraStat(0.5f, 1.f, 3.f);
        s.AddUpgradeLogic(UpgradeLogicType::ATTACK_AURA);
    }

    // One frame: the bullets, poison and aura run before the battle system, whose cleanup follows
    // its own pass.
    void Frame() {
        bullets->Execute();
        poison->Execute();
        aura->Execute();
        battle->Execute();
        battle->Cleanup();
        // Destroying a request changes the group, so the loop walks a snapshot. Clearing them here
        // keeps requests from carrying over and making later frames dearer.
        for (GameEntity& request : contexts.game().GetGroup(GameMatcher::Effect()).Snapshot())
            request.Destroy();
    }
};

void CombatFrame(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Frame();
    state.SetItemsProcessed(state.iterations() * BULLETS);
}
BENCHMARK(CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
