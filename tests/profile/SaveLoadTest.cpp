// Load, save and reset of the profile, through the save file in a fresh folder.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveSerializer.h"

namespace profile_testing {
namespace {

class SaveLoadTest : public ProfileTest {
protected:
    // Decodes the file itself instead of loading it, so a test sees what was written before
    // loading fills in defaults. It throws when there is no file or the root is nil.
    SaveData SavedFile() { return SaveSerializer::Deserialize(FileBytes()).root.value(); }
};

std::vector<int> Ids(const std::vector<std::shared_ptr<ItemProfile>>& bag) {
    std::vector<int> ids;
    for (const auto& item : bag) ids.push_back(item->lib->id);
    return ids;
}

TEST_F(SaveLoadTest, FirstStartWearsTheDefaultsAndHoldsEveryScroll) {
    Start();
    // The defaults come first, in slot order, with nothing for the ring whose default is -1; then
    // comes one entry for each scroll in the library. The axe and the ring are neither and stay
    // out.
    EXPECT_EQ(Ids(bag()), (std::vector<int>{SWORD, ARMOR, BOOTS, SWORD_SCROLL, GEAR_SCROLL}));
    for (const auto& item : bag()) {
        EXPECT_EQ(item->level, 1);
        EXPECT_EQ(item->color, ColorType::WHITE);
        EXPECT_EQ(item->count, 0);
    }
    const EquipComponent& equip = *profile().equip();
    // Slots share the bag's own item objects, so these compare pointers and not equal contents.
    EXPECT_EQ(equip.weapon, bag()[0]);
    EXPECT_EQ(equip.armor, bag()[1]);
    EXPECT_EQ(equip.ring, nullptr);
    EXPECT_EQ(equip.boots, bag()[2]);
    EXPECT_EQ(profile().gold()->value, 100);
    EXPECT_EQ(profile().energy()->value, 5);
    EXPECT_EQ(profile().freeRevive()->value, 1);
    EXPECT_EQ(profile().talents()->value.size(), 2u);
    EXPECT_TRUE(profile().tutorial()->firstStart);
    // Five entries although the library has seven dungeons, as no A/B group is set yet.
    EXPECT_EQ(profile().dungeons()->bestRuns, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(profile().ab()->group, nullptr);
    EXPECT_FALSE(profile().hasRunProgress());
    EXPECT_TRUE(FolderFiles().empty());  // nothing is written before the first save

    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    const EquipSaveData saved = *SavedFile().equip;
    // Slots are saved as positions in the bag: weapon 0, armor 1, boots 2, and -1 for the empty
    // ring slot.
    EXPECT_EQ((std::vector<int>{saved.weapon, saved.armor, saved.ring, saved.boots}),
              (std::vector<int>{0, 1, -1, 2}));
}

TEST_F(SaveLoadTest, AFullProfileComesBackAsItWasSaved) {
    Start();
    profile().ReplaceGold(12345);
    profile().ReplaceCrystal(7);
    profile().ReplaceEnergy(3, At(2026, 1, 5, 10, 10));
    profile().freeRevive()->value = 4;
    // The axe lands at index 5, behind the five first-start items. auto copies the shared_ptr, so
    // the slot set below refers to the same object as the bag.
    auto axe = bag().emplace_back(std::make_shared<ItemProfile>(
        ItemProfile{.lib = library->GetItem(AXE), .level = 7, .color = ColorType::PURPLE, .count = 1}));
    profile().equip()->weapon = axe;
    Talent(GUARD).level = 3;
    TutorialComponent& tutorial = *profile().tutorial();
    tutorial = {{4, 5}, false, true, {1}, 2, 7, 3};
    DungeonsComponent& dungeons = *profile().dungeons();
    // Six best runs, one more than a new player has, so a list cut back to the starting length
    // would show up.
    dungeons = {9, {3, 2, 0, 0, 0, 1}, 1, 2};
    profile().ab()->version = 3;
    profile().ab()->group = library->GetAbGroup(TEST_GROUP);
    profile().shop()->iapBuyCount = {{GOLD_SKU, 2}, {START_SKU, 1}};
    profile().statistics()->startNum = 21;
    profile().SetRunProgress(std::vector<int>{500, 500}, 61.5f, 2, 1, 4, 17, 230,
                             std::map<int, int>{{SWORD, 1}}, std::vector<int>{8, 9});
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    const std::string saved = FileBytes();

    Restart();
    // Turning the loaded profile back into bytes compares every saved field at once, and hex keeps
    // a failure readable. It cannot show object identity, which the pointer checks below cover.
    EXPECT_EQ(Hex(SaveSerializer::Serialize(SaveExtensions::ToSaveData(profile()))), Hex(saved));
    EXPECT_EQ(profile().equip()->weapon, BagItem(AXE));  // the slot holds the bag's own item
    EXPECT_EQ(profile().equip()->weapon->color, ColorType::PURPLE);
    EXPECT_EQ(profile().ab()->group, library->GetAbGroup(TEST_GROUP));
    EXPECT_EQ(profile().runProgress()->health, 61.5f);
    EXPECT_EQ(profile().runProgress()->drops, (std::map<int, int>{{SWORD, 1}}));
    EXPECT_EQ(profile().shop()->itemStates.size(), library->shopItems->size());
    EXPECT_TRUE(FolderFiles() == std::vector<std::string>{"temp.zuv"});  // nothing was copied aside
}

TEST_F(SaveLoadTest, ALibraryThatGainedAScrollOrATalentAppendsThem) {
    Start();
    Talent(POWER).level = 4;
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    LibItem scroll;
    scroll.id = 92;
    scroll.type = ItemType::SCROLL;
    // The library grows between the save and the restart. Restart reuses the same object, so the
    // load meets ids the file has never held.
    library->items->push_back(scroll);
    LibTalent talent;
    talent.id = 3;
    talent.maxLevel = 5;
    library->talents->push_back(talent);

    Restart();
    // New scrolls must go to the end, because the saved slots are bag positions and an insertion
    // further up would make them point at other items.
    EXPECT_EQ(Ids(bag()), (std::vector<int>{SWORD, ARMOR, BOOTS, SWORD_SCROLL, GEAR_SCROLL, 92}));
    EXPECT_EQ(BagItem(92)->count, 0);
    const auto& talents = profile().talents()->value;
    ASSERT_EQ(talents.size(), 3u);
    // The saved level stays with its talent, while the one the file lacks starts at level 1.
    EXPECT_EQ(talents[0].level, 4);
    EXPECT_EQ(talents[2].lib->id, 3);
    EXPECT_EQ(talents[2].level, 1);
}

TEST_F(SaveLoadTest, ANilEquipmentRecordEquipsTheDefaultsAfterTheSavedBag) {
    SaveData data;
    // Only the bag is set, so the equipment record is written as nil. That is not the same as a
    // record of empty slots, which would leave the player with nothing on.
    data.bag = BagSaveData{.items = std::vector<std::optional<ItemSaveData>>{ItemSaveData{
                               .itemId = AXE, .level = 2, .count = 1, .color = ColorType::GREEN}}};
    WriteFile(SaveSerializer::Serialize(data));
    Start();
    EXPECT_EQ(Ids(bag()), (std::vector<int>{AXE, SWORD, ARMOR, BOOTS, SWORD_SCROLL, GEAR_SCROLL}));
    // The default sword is worn even though the saved axe is also a weapon and stands first in the
    // bag.
    EXPECT_EQ(profile().equip()->weapon, BagItem(SWORD));
}

TEST_F(SaveLoadTest, NothingIsWrittenWhileATutorialBlocksSaving) {
    Start();
    profile().saveEnabled()->value = 1;
    profile().ReplaceGold(777);
    // A blocked save reports false and creates no file. The gold stays changed in memory, so the
    // later save can still write 777.
    EXPECT_FALSE(SaveExtensions::Save(profile(), *saveFile));
    EXPECT_TRUE(FolderFiles().empty());
    profile().saveEnabled()->value = 0;  // the tutorial's stop saves the profile as it stands
    EXPECT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    EXPECT_EQ(SavedFile().currency->gold, 777);
}

TEST_F(SaveLoadTest, AFailedWriteKeepsTheOldFileWholeAndPlayGoesOn) {
    Start();
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    const std::string before = FileBytes();
    // Where the new file would be written first stands a folder, as on a disk that refuses it.
    std::filesystem::create_directory(folder / "temp.zuv.tmp");
    profile().ReplaceGold(999);
    // A failed write is reported by the return value and a log line, not by an exception, so play
    // can continue.
    EXPECT_FALSE(SaveExtensions::Save(profile(), *saveFile));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Logged("could not be saved"));
    // Only the first save counts; the failed attempt adds nothing.
    EXPECT_EQ(saveFile->writes(), 1u);

    std::filesystem::remove(folder / "temp.zuv.tmp");
    // The same SaveFile object works again once the obstacle is gone, with no restart needed.
    EXPECT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    EXPECT_EQ(SavedFile().currency->gold, 999);
}

TEST_F(SaveLoadTest, AFileThatCantBeReadStopsStartUp) {
    // A folder at the file's own path exists but cannot be read as a file. It must not be treated
    // as a missing file, which would quietly start a new player.
    std::filesystem::create_directory(saveFile->path());
    global().SetLibrary(std::shared_ptr<const LibraryData>(library));
    // Load is called directly instead of through Start, so the expected exception can come from
    // nowhere else.
    EXPECT_THROW(SaveExtensions::Load(profile(), *library, *saveFile, clock), SaveFileError);
}

TEST_F(SaveLoadTest, ResetMakesANewPlayerWithoutTheUnfinishedRun) {
    Start();
    profile().ReplaceGold(5000);
    Talent(POWER).level = 6;
    profile().SetRunProgress(std::vector<int>{}, 50.0f, 1, 0, 1, 0, 0, std::map<int, int>{},
                             std::vector<int>{});
    profile().tutorial()->firstStart = false;
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));

    SaveExtensions::ResetProgress(profile(), *library, *saveFile, clock);
    EXPECT_FALSE(profile().hasRunProgress());
    EXPECT_EQ(profile().gold()->value, 100);
    EXPECT_EQ(Talent(POWER).level, 1);
    // No save is called after the reset, so this restart shows that ResetProgress wrote the new
    // state itself. Otherwise the file would bring back the run saved above.
    Restart();
    EXPECT_FALSE(profile().hasRunProgress());
    EXPECT_TRUE(profile().tutorial()->firstStart);
}

TEST_F(SaveLoadTest, AGroupIdOfZeroOrUnknownLoadsAsNoGroup) {
    // 0 is what a missing field reads as, and 77 is an id the library lacks, since its groups are
    // 1 and 2.
    for (int group : {0, 77}) {
        SaveData data;
        data.ab = AbSaveData{.version = 1, .group = group};
        WriteFile(SaveSerializer::Serialize(data));
        // Restart also serves as the first start here, and gives each group id fresh contexts.
        Restart();
        EXPECT_EQ(profile().ab()->group, nullptr) << group;
        // Without a group the lookup must still answer, with 1.0f, instead of failing on the null
        // pointer.
        EXPECT_EQ(AbExtensions::GetValue(*profile().ab(), ABCoefType::ROOM_EXP, 0), 1.0f);
    }
}

}  // namespace
}  // namespace profile_testing
