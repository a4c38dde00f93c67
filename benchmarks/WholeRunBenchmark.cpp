// A whole run without drawing, from the first room to the main menu after the last: the game's own
// system list and the engine's frame over a small library, six floors of slimes that stand and
// rats that walk grid paths to the hero, who is steered up to each room's door and throws at what
// he sees on the way. Reported as game seconds played per real second.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "battle/run/RunProgress.h"
#include "ecs/state/GlobalComponents.h"
#include "support/SmallRun.h"

namespace {

using testing_support::Cell;

constexpr int RAT = 2;
constexpr int FLOORS = 6;
constexpr float LONG_ENOUGH = 120;  // game seconds any room of the run takes at most

struct WholeRun : testing_support::SmallRun {
    WholeRun() : SmallRun(3) {
        library->globals->energyPlayCost = 0;       // as many runs as the benchmark asks for
        LibEnemy rat = *library->enemies->front();  // a slime that walks
        rat.id = RAT;
        rat.health = 15;  // two throws
        rat.speed = 1;
        LibEnemyLogic walk;
        walk.type = EnemyLogicType::MOVE_TO_PLAYER_PATH;
        walk.parameters = std::vector<float>{LONG_ENOUGH};
        rat.logics->push_back(walk);
        library->enemies->emplace_back(std::in_place, rat);

        const testing_support::Legend legend = {{'E', Cell(ContentType::ENEMY, SLIME)},
                                                {'R', Cell(ContentType::ENEMY, RAT)}};
        const int hall = RunWorld::AddRoom(1,
                                           {"...D...", ".E...E.", ".......", "E.#.#.E", ".......", "..R.R..",
                                            ".......", "#.....#", ".......", "...@..."},
                                           legend);
        const int yard = RunWorld::AddRoom(2,
                                           {"....D....", "R.......R", ".E.....E.", ".........", ".........",
                                            "E.......E", "#.......#", "#...@...#"},
                                           legend);
        std::vector<int> floors;
        floors.reserve(FLOORS);
        for (int floor = 0; floor < FLOORS; ++floor) floors.push_back(floor % 2 == 0 ? hall : yard);
        Dungeon(floors);
        Start();
    }

    /// One run from the world screen's start to the main menu; the frames it took, or none
    /// when it got stuck on the way.
    std::optional<long long> Play() {
        const long long start = world.time().frameCount();
        ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, saveFile.get());
        Steer({0, 1});
        if (!RunUntil([&] { return levelState() == LevelState::WIN; }, FLOORS * LONG_ENOUGH))
            return std::nullopt;
        contexts.global().ReplaceLevelState(LevelState::END);
        if (!RunUntil([&] { return sceneState() == SceneState::MAIN_MENU; }, LONG_ENOUGH))
            return std::nullopt;
        return world.time().frameCount() - start;
    }
};

void WholeRunPlay(benchmark::State& state) {
    WholeRun run;
    long long frames = 0;
    for (auto _ : state) {
        const std::optional<long long> played = run.Play();
        if (!played) {
            state.SkipWithError("the run got stuck");
            return;
        }
        frames += *played;
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(double(frames) * testing_support::RunWorld::FRAME, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = double(frames) / double(state.iterations());
}
BENCHMARK(WholeRunPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
