// The room's path finder: every enemy that walks to the hero searches once a frame. A 9 x 15
// room with two wall rows to go around, searched corner to corner (the longest way) and across a
// few cells (the common case of an enemy near the hero).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/room/LevelData.h"
#include "support/RoomRows.h"

namespace {

LibRoom WalledRoom() {
    const std::vector<std::string> rows = {
        ".........", ".........", ".........", "######...", ".........",
        ".........", ".........", "...######", ".........", ".........",
        ".........", "..~~~....", ".........", ".........", ".........",
    };
    return testing_support::RoomFromRows(rows);
}

void Search(benchmark::State& state, GridPoint from, GridPoint to) {
    const LibRoom room = WalledRoom();
    LevelData level(room);
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto path = level.pathfinder->Search(from, to, ENEMY_SEARCH);
        nodes += path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
}

void BM_PathCornerToCorner(benchmark::State& state) {
    Search(state, {0, 14}, {8, 0});
}
void BM_PathNearby(benchmark::State& state) {
    Search(state, {4, 9}, {6, 12});
}

}  // namespace

BENCHMARK(BM_PathCornerToCorner);
BENCHMARK(BM_PathNearby);
