// Files that can't be decoded, and files that decode but don't fit the library: each is kept
// aside, never over an earlier copy, and the profile starts anew or keeps all that fits.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "ProfileFixture.h"
#include "profile/save/SaveSerializer.h"

namespace profile_testing {
namespace {

// The helpers are public because the checks in the table below reach them through a SaveRepairTest
// reference, which gives no access to protected members.
class SaveRepairTest : public ProfileTest {
public:
    /// The save of a first start with an axe in the bag beside the worn sword.
    SaveData Base() {
        // With the old file gone, Restart makes a first-start profile, so no case inherits what
        // the case before it wrote.
        std::filesystem::remove(saveFile->path());
        Restart();
        // The axe lands at index 5, after sword 0, armour 1, boots 2, sword scroll 3 and gear
        // scroll 4. The cases below address stored items by these indices, so a change to the
        // starting bag shifts them.
        bag().push_back(std::make_shared<ItemProfile>(
            ItemProfile{.lib = library->GetItem(AXE), .level = 3, .color = ColorType::GREEN, .count = 1}));
        return SaveExtensions::ToSaveData(profile());
    }

    // Looks for the first copy's name only. Further copies get a number, so a test that damages
    // several files has to remove this one in between.
    bool KeptAside() const { return std::filesystem::exists(folder / "temp.zuv.damaged"); }
    std::vector<int> BagIds() {
        std::vector<int> ids;
        for (const auto& item : bag()) ids.push_back(item->lib->id);
        return ids;
    }
};

TEST_F(SaveRepairTest, AFileThatCantBeDecodedIsKeptAndANewProfileStarts) {
    const SaveData base = Base();
    const std::string valid = SaveSerializer::Serialize(base);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut short by an interrupted write", valid.substr(0, valid.size() - 5)},
        {"empty", ""},
        {"a text file", "gold = 1000000\n"},
        {"a record that is a number", Bytes("9b 05 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0")},
    };
    // Earlier copies stay in the folder, so the expected name follows i: case 0 is kept as
    // temp.zuv.damaged, case 2 as temp.zuv.damaged.2.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, bytes] = cases[i];
        WriteFile(bytes);
        // Otherwise messages from the previous case would satisfy the Logged checks.
        log.clear();
        Restart();
        // 100 is a new profile's gold, so nothing was taken from the damaged file, not even the
        // text file's 1000000.
        EXPECT_EQ(profile().gold()->value, 100) << name;
        EXPECT_TRUE(profile().tutorial()->firstStart) << name;
        EXPECT_TRUE(Logged("can't be decoded")) << name;
        EXPECT_TRUE(Logged("A new profile starts")) << name;
        // Numbered copies, each holding its own damaged file.
        const std::string copy = i == 0 ? "temp.zuv.damaged" : fmt::format("temp.zuv.damaged.{}", i);
        std::ifstream in(folder / copy, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
    }
}

TEST_F(SaveRepairTest, AnOversizedFileIsKeptAsideUnread) {
    WriteFile(std::string(SaveSerializer::MAX_DOCUMENT_BYTES + 1, '\0'));
    Start();
    EXPECT_TRUE(KeptAside());
    EXPECT_EQ(profile().gold()->value, 100);
}

/// A stored run; level 1 unless given.
RunProgressSaveData StoredRun(int dungeonIndex, float health, std::vector<int> upgrades = {},
                              int floorIndex = 0) {
    RunProgressSaveData run;
    run.upgrades = std::move(upgrades);
    // One case passes NaN. It compares false with every number, so a condition such as health <= 0
    // would not catch it.
    run.health = health;
    run.dungeonIndex = dungeonIndex;
    run.floorIndex = floorIndex;
    run.level = 1;
    return run;
}

// One row of the table: change spoils a fitting save before it is written, and check looks at the
// profile loaded from it. The fixture comes as an argument because the lambdas capture nothing.
struct Misfit {
    const char* name;
    std::function<void(SaveData&)> change;
    std::function<void(SaveRepairTest&)> check;
};

TEST_F(SaveRepairTest, AMisfittingFileIsKeptAsideAndLoadedAsFarAsItFits) {
    const std::vector<Misfit> cases = {
        {"an unknown item before the worn ones",
         [](SaveData& data) {
             // The unknown item takes index 0 and moves sword, armour and boots to 1, 2 and 3,
             // which is what the slots store. Once 999 is dropped, the loaded bag has armour at 1,
             // so slots must be resolved against the stored positions, not the shortened bag.
             data.bag->items->insert(data.bag->items->begin(), ItemSaveData{.itemId = 999, .level = 1});
             data.equip = EquipSaveData{.weapon = 1, .armor = 2, .ring = -1, .boots = 3};
         },
         [](SaveRepairTest& test) {
             EXPECT_EQ(test.BagIds(),
                       (std::vector<int>{SWORD, ARMOR, BOOTS, SWORD_SCROLL, GEAR_SCROLL, AXE}));
             EXPECT_EQ(test.profile().equip()->weapon, test.BagItem(SWORD));
             EXPECT_EQ(test.profile().equip()->armor, test.BagItem(ARMOR));
             EXPECT_EQ(test.profile().equip()->boots, test.BagItem(BOOTS));
         }},
        {"a nil item list, worn nothing",
         [](SaveData& data) {
             data.bag->items.reset();
             data.equip = EquipSaveData{.weapon = -1, .armor = -1, .ring = -1, .boots = -1};
         },
         [](SaveRepairTest& test) {
             EXPECT_EQ(test.BagIds(), (std::vector<int>{SWORD, SWORD_SCROLL, GEAR_SCROLL}));
             EXPECT_EQ(test.profile().equip()->weapon, test.BagItem(SWORD));  // a weapon is always worn
         }},
        {"slots naming nothing or the wrong kind",
         [](SaveData& data) { data.equip = EquipSaveData{.weapon = 5, .armor = 99, .ring = 0, .boots = 2}; },
         [](SaveRepairTest& test) {
             EXPECT_EQ(test.profile().equip()->weapon, test.BagItem(AXE));  // 5 is the axe
             // 99 lies past the six stored items, and the ring slot's 0 is the sword, which is no
             // ring. Both slots end up empty, while the fitting weapon and boots stay worn.
             EXPECT_EQ(test.profile().equip()->armor, nullptr);
             EXPECT_EQ(test.profile().equip()->ring, nullptr);
             EXPECT_EQ(test.profile().equip()->boots, test.BagItem(BOOTS));
         }},
        {"an empty weapon slot", [](SaveData& data) { data.equip->weapon = -1; },
         [](SaveRepairTest& test) { EXPECT_EQ(test.profile().equip()->weapon, test.BagItem(SWORD)); }},
        {"levels and colours out of range",
         [](SaveData& data) {
             (*data.bag->items)[0]->level = 99;
             (*data.bag->items)[1]->level = 0;
             (*data.bag->items)[5]->color = static_cast<ColorType>(7);
             (*data.bag->items)[3]->count = -4;
         },
         [](SaveRepairTest& test) {
             EXPECT_EQ(test.BagItem(SWORD)->level, 10);  // WHITE's cap
             EXPECT_EQ(test.BagItem(ARMOR)->level, 1);
             EXPECT_EQ(test.BagItem(AXE)->color, ColorType::YELLOW);
             // A negative count becomes 0, and the scroll itself stays in the bag.
             EXPECT_EQ(test.BagItem(SWORD_SCROLL)->count, 0);
         }},
        {"unknown and overgrown talents",
         [](SaveData& data) {
             data.talents->talents = std::vector<std::optional<TalentSaveData>>{
                 TalentSaveData{.talentId = 77, .level = 3}, TalentSaveData{.talentId = GUARD, .level = 50},
                 std::nullopt};
         },
         [](SaveRepairTest& test) {
             const auto& talents = test.profile().talents()->value;
             // Of the three stored entries only GUARD is usable; 77 and the empty one are dropped.
             // The second talent is POWER, which the stored list lacks. ASSERT, since the lines
             // below index the list.
             ASSERT_EQ(talents.size(), 2u);
             EXPECT_EQ(talents[0].lib->id, GUARD);
             EXPECT_EQ(talents[0].level, 10);
             EXPECT_EQ(talents[1].lib->id, POWER);
         }},
        {"indices out of range",
         [](SaveData& data) {
             data.dungeons->currentDungeonIndex = 9;
             data.dungeons->progress = -3;
             data.tutorial->fixedUpgradeIndex = 40;
             data.tutorial->completedRooms.reset();
         },
         [](SaveRepairTest& test) {
             EXPECT_EQ(test.profile().dungeons()->currentDungeonIndex, 4);
             EXPECT_EQ(test.profile().dungeons()->progress, 0);
             EXPECT_EQ(test.profile().tutorial()->fixedUpgradeIndex, 2);
             EXPECT_TRUE(test.profile().tutorial()->completedRooms.empty());
         }},
        {"a timed reward's arrays out of range",
         [](SaveData& data) {
             for (auto& state : *data.shop->itemStates)
                 if (state->iid == TIME_REWARD) state->intVals = std::vector<int>{-5};
         },
         [](SaveRepairTest& test) {
             for (const ShopItemState& state : test.profile().shop()->itemStates)
                 if (state.lib->id == TIME_REWARD) {
                     EXPECT_EQ(state.intVals, (std::vector<int>{0}));
                 }
         }},
        {"a run in a dungeon beyond the list", [](SaveData& data) { data.runProgress = StoredRun(20, 50); },
         [](SaveRepairTest& test) { EXPECT_FALSE(test.profile().hasRunProgress()); }},
        {"a run with an unknown upgrade",
         [](SaveData& data) {
             // 500 is a known upgrade, as the fitting save further down uses it, so 404 alone
             // costs the whole run.
             data.runProgress = StoredRun(0, 50, {500, 404});
         },
         [](SaveRepairTest& test) { EXPECT_FALSE(test.profile().hasRunProgress()); }},
        {"a run whose hero has no health",
         [](SaveData& data) { data.runProgress = StoredRun(0, std::nanf("")); },
         [](SaveRepairTest& test) { EXPECT_FALSE(test.profile().hasRunProgress()); }},
    };
    for (const Misfit& misfit : cases) {
        SaveData data = Base();
        misfit.change(data);
        WriteFile(SaveSerializer::Serialize(data));
        // An older copy would make KeptAside true whatever this case does, and would push this
        // case's copy to a numbered name.
        std::filesystem::remove(folder / "temp.zuv.damaged");
        log.clear();
        Restart();
        SCOPED_TRACE(misfit.name);
        EXPECT_TRUE(KeptAside());
        EXPECT_TRUE(Logged("Save repaired"));
        misfit.check(*this);
    }
}

TEST_F(SaveRepairTest, AFittingFileIsNotCopied) {
    SaveData data = Base();
    // The fitting counterpart of the runs refused above: dungeon 4, upgrade 500 and a floor index
    // equal to FLOORS are accepted.
    data.runProgress = StoredRun(4, 50, {500}, FLOORS);
    WriteFile(SaveSerializer::Serialize(data));
    Restart();
    EXPECT_TRUE(profile().hasRunProgress());
    EXPECT_FALSE(KeptAside());
}

TEST_F(SaveRepairTest, BytesAfterTheProfileAreIgnoredAndTheFileKept) {
    SaveData data = Base();
    data.currency->gold = 4321;
    WriteFile(SaveSerializer::Serialize(data) + "junk");
    Restart();
    // Trailing bytes don't make the file undecodable: the stored 4321 loads, not a new profile's
    // 100.
    EXPECT_EQ(profile().gold()->value, 4321);
    EXPECT_TRUE(KeptAside());
}

}  // namespace
}  // namespace profile_testing
