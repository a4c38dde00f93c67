// The save file is written whole after every change of the profile: the encoding of a large
// profile (200 items, 20 talents, a run) and its decoding at start-up.

#include <benchmark/benchmark.h>

#include "profile/save/SaveSerializer.h"

namespace {

constexpr int ITEMS = 200;
constexpr int TALENTS = 20;

// Each value is a constant or computed from a loop index, so both benchmarks work on the same
// profile from run to run.
SaveData LargeProfile() {
    SaveData data;
    data.currency =
        CurrencySaveData{.gold = 123456, .crystal = 0, .energy = 5, .energyRestoreTime = 0, .freeRevive = 2};
    // The list is set, though empty, before the loop below reaches through it with ->.
    data.bag = BagSaveData{.items = std::vector<std::optional<ItemSaveData>>{}};
    // Ids run from 100 to 139, levels from 1 to 20 and colours from 0 to 4. As 20 and 5 both
    // divide 40, an id has the same level and colour wherever it recurs: items 5 and 45 are both
    // id 105, level 6, colour 0. The bag thus holds 40 different items, five times over.
    for (int i = 0; i < ITEMS; ++i)
        data.bag->items->push_back(ItemSaveData{
            .itemId = 100 + i % 40, .level = i % 20 + 1, .count = 1, .color = static_cast<ColorType>(i % 5)});
    data.equip = EquipSaveData{.weapon = 0, .armor = 1, .ring = 2, .boots = 3};
    data.talents = TalentsSaveData{.talents = std::vector<std::optional<TalentSaveData>>{}};
    for (int i = 0; i < TALENTS; ++i)
        data.talents->talents->push_back(TalentSaveData{.talentId = i, .level = 5});
    data.runProgress = RunProgressSaveData{.upgrades = std::vector<int>(30, 7),
                                           .health = 81.5f,
                                           .floorIndex = 4,
                                           .dungeonIndex = 1,
                                           .level = 9,
                                           .experience = 33,
                                           .gold = 420,
                                           .completedRooms = std::vector<int>{1, 2, 3, 4},
                                           .drops = std::map<int, int>{{101, 2}, {102, 1}}};
    return data;
}

void BM_SerializeLargeProfile(benchmark::State& state) {
    const SaveData data = LargeProfile();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Serialize(data));
    // One more encoding, made after the timed loop, gives the size.
    state.counters["bytes"] = static_cast<double>(SaveSerializer::Serialize(data).size());
}
BENCHMARK(BM_SerializeLargeProfile);

void BM_DeserializeLargeProfile(benchmark::State& state) {
    // Encoded once before the loop, so that the timing covers the decoding alone.
    const std::string bytes = SaveSerializer::Serialize(LargeProfile());
    for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Deserialize(bytes));
}
BENCHMARK(BM_DeserializeLargeProfile);

}  // namespace
