// The enemy runner's pass over a crowded room: 30 enemies that each search a grid path to the
// hero every frame around two wall rows. Enemies without views keep their places, so every frame
// searches the same long ways round: the pass's cost without the physics step.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/CombatServices.h"
#include "battle/enemies/EnemyExtensions.h"
#include "battle/enemies/EnemyLogicSystem.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "support/RoomRows.h"

namespace {

constexpr int ENEMIES = 30;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float LONG = 1e9f;  // a walk that never times out

LibRoom WalledRoom() {
    const std::vector<std::string> rows = {
        ".........", ".........", ".........", "######...", ".........",
        ".........", ".........", "...######", ".........", ".........",
        ".........", ".........", ".........", ".........", ".........",
    };
    return testing_support::RoomFromRows(rows);
}

void EnemiesWalkingPaths(benchmark::State& state) {
    const LibRoom room = WalledRoom();
    auto library = std::make_shared<LibraryData>();
    library->globals = LibGlobals{};
    library->globals->enemyHealthCoef = 1;
    LibEnemyLogic walk;
    walk.type = EnemyLogicType::MOVE_TO_PLAYER_PATH;
    walk.parameters = std::vector<float>{LONG};
    LibEnemy walker;
    walker.id = 1;
    walker.health = 10;
    walker.speed = 2;
    walker.logics.emplace().push_back(walk);
    library->enemies->push_back(walker);

    Contexts contexts;
    ContextsIdExtensions::SubscribeId(contexts);
    contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
    contexts.global().SetTime(0.0f, FRAME, FRAME, FRAME);
    contexts.progress().ReplacePlayerState(100.0f);
    ProgressEntity& run = *contexts.progress().playerStateEntity();
    run.AddEnemyHealthCoef(1.0f);
    contexts.game().SetLevel(std::make_shared<LevelData>(room));
    GameEntity& hero = contexts.game().CreateEntity();
    hero.AddPlayer(PlayerData{});
    hero.AddPosition(engine::Vec2(-3.5f, 0.5f));  // bottom left: the long way round both rows
    for (int i = 0; i < ENEMIES; ++i)
        EnemyExtensions::CreateEnemy(contexts.game(), walker.id, *library, run,
                                     {static_cast<float>(i % 9) - 4, 14.5f - static_cast<float>(i / 9)});

    engine::Random random(3);
    CombatServices services{.random = random, .playSound = {}, .wallNormal = {}};
    EnemyLogicSystem runner(contexts, services);
    for (auto _ : state) runner.Execute();
    state.SetItemsProcessed(state.iterations() * ENEMIES);
}
BENCHMARK(EnemiesWalkingPaths)->Unit(benchmark::kMicrosecond);

}  // namespace
