#pragma once
// A small library, a profile in the five contexts, a save file in a fresh folder and a clock
// that moves only when told; "restarting" makes new contexts over the same folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "library/LibraryData.h"
#include "profile/save/SaveExtensions.h"

namespace profile_testing {

// Library ids.
constexpr int SWORD = 10, AXE = 11, ARMOR = 20, RING = 30, BOOTS = 40, SWORD_SCROLL = 90, GEAR_SCROLL = 91;
constexpr int POWER = 1, GUARD = 2;                                               // talents
constexpr int GOLD_PACK = 1, START_PACK = 2, TIME_REWARD = 3, HIDDEN_REWARD = 4;  // offers
constexpr int GOLD_SKU = 1, START_SKU = 2;
constexpr int TEST_GROUP = 2;  // an A/B group with more dungeons than group 1
constexpr int FLOORS = 3;      // of every dungeon

inline engine::Ticks At(int year, int month, int day, int hour, int minute, int second = 0) {
    return engine::TicksFromCivil(
        {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second});
}

template <typename T>
LibList<T> List(std::vector<T> entries) {
    LibList<T> list{std::in_place};
    for (T& entry : entries) list->push_back(std::move(entry));
    return list;
}

std::shared_ptr<LibraryData> MakeLibrary();
/// The bytes as lower-case hex pairs separated by blanks: "94 0c 03".
std::string Hex(std::string_view bytes);
std::string Bytes(std::string_view hex);

class ProfileTest : public ::testing::Test {
public:
    ProfileTest();
    ~ProfileTest() override;

    /// Start-up's part of the profile: library, the save block at 0, the load.
    void Start();
    /// A new process over the same data folder.
    void Restart();
    /// The file as it is, or "" without one.
    std::string FileBytes() const;
    void WriteFile(std::string_view bytes) const;
    /// Every file of the data folder, by name.
    std::vector<std::string> FolderFiles() const;
    bool Logged(std::string_view part) const;

    Contexts& contexts() { return *_contexts; }
    ProfileContext& profile() { return _contexts->profile(); }
    GlobalContext& global() { return _contexts->global(); }
    std::vector<std::shared_ptr<ItemProfile>>& bag() { return profile().bag()->value; }
    std::shared_ptr<ItemProfile> BagItem(int libId, int nth = 0);
    TalentProfile& Talent(int libId);

    std::filesystem::path folder;
    std::shared_ptr<LibraryData> library = MakeLibrary();
    engine::ManualClock clock{At(2026, 1, 5, 10, 0)};
    std::unique_ptr<SaveFile> saveFile;
    std::vector<std::string> log;

private:
    std::unique_ptr<Contexts> _contexts;
    engine::Log::Sink _previousSink;
};

}  // namespace profile_testing
