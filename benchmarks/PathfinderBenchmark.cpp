// The room's path finder: every enemy that walks to the hero searches once a frame. A 9 x 15
// room with two wall rows to go around, searched corner to corner (the longest way) and across a
// few cells (the common case of an enemy near the hero).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/room/LevelData.h"

namespace {

LibRoom WalledRoom() {
    const std::vector<std::string> rows = {
        ".........", ".........", ".........", "######...", ".........",
        ".........", ".........", "...######", ".........", ".........",
        ".........", "..~~~....", ".........", ".........", ".........",
    };
    LibRoom room;
    room.size = {9, 15};
    room.blocks.emplace(9, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 9; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            room.blocks->at(x, y) = LibBlockData{c == '#'   ? ContentType::WALL
                                                 : c == '~' ? ContentType::WATER
                                                            : ContentType::NONE,
                                                 0};
        }
    return room;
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
