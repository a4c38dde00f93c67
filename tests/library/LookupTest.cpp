/*
 * Pins down the lookups on loaded records: by id, by colour, by string hash and by enum name. Two
 * of the tests parse a small JSON document and query the records it gives, so they also cover null
 * slots and entries with members left out. A lookup that finds nothing gives a null pointer or an
 * empty optional, not an error.
 */
#include "library/LibraryFormat.h"
#include "library/StringHash.h"

#include <gtest/gtest.h>

TEST(LookupTest, FirstMatchWinsAndMissingIdsGiveNone) {
    const auto library = ReadLibraryDocument<LibraryData>(R"({
        "items": [null, {"id": 3, "name": "first"}, {"id": 3, "name": "second"}],
        "colorTypes": [{"color": "BLUE", "frame": 11}, {"color": "BLUE", "frame": 12}],
        "ab": {"groups": [{"id": 1}, {"id": 2, "name": "B"}]},
        "npcs": null})");
    // Stops the test here if nothing is found, since the next line dereferences the result.
    ASSERT_NE(library.GetItem(3), nullptr);
    EXPECT_EQ(library.GetItem(3)->name, "first");
    EXPECT_EQ(library.GetItem(4), nullptr);
    EXPECT_EQ(library.GetItem(0), nullptr);  // the empty slot is no item 0
    EXPECT_EQ(library.GetColorType(ColorType::BLUE)->frame, 11);
    EXPECT_EQ(library.GetColorType(ColorType::GREEN), nullptr);
    EXPECT_EQ(library.GetAbGroup(2)->name, "B");
    EXPECT_EQ(library.GetNpc(0), nullptr);  // a null list holds nothing

    EXPECT_EQ(LibraryData{}.GetAbGroup(1), nullptr);  // no "ab" at all
}

TEST(LookupTest, EquipableIsTheFourSlotKinds) {
    // Covers both edges of the range: 3 is the last kind that can be equipped, 4 the first that
    // can't, and -1 shows that negative values are kept out too.
    const std::pair<int, bool> cases[] = {{0, true},  {1, true},  {2, true},  {3, true},
                                          {4, false}, {9, false}, {-1, false}};
    for (const auto& [type, equipable] : cases) {
        LibItem item;
        item.type = static_cast<ItemType>(type);
        EXPECT_EQ(item.Equipable(), equipable) << type;
    }
}

TEST(LookupTest, StringTableFindsTheFirstEntryByHash) {
    // The hash is computed and spliced into the JSON, so the entries match whatever number the
    // function gives for this key.
    const int greeting = StringHash("str_hello");
    const auto table = ReadLibraryDocument<LibLocalization>(
        R"({"strs": [{"key": "str_zero", "hash": 0, "str": "zero"},
                     {"key": "str_hello", "hash": )" +
        std::to_string(greeting) + R"(, "str": "Hello"},
                     {"key": "str_hello", "hash": )" +
        std::to_string(greeting) + R"(, "str": "Again"},
                     {"key": "str_none", "hash": 5}]})");
    EXPECT_EQ(table.GetString("str_hello"), "Hello");
    EXPECT_EQ(table.GetString(greeting), "Hello");
    EXPECT_EQ(table.GetString(0), "zero");
    EXPECT_FALSE(table.GetString("str_zero").has_value());  // found by its hash only, never by its key
    EXPECT_FALSE(table.GetString(5).has_value());           // an entry without a text
    EXPECT_FALSE(table.GetString("str_missing").has_value());
}

TEST(LookupTest, EnumNamesAreTheDocumentsNames) {
    EXPECT_EQ(EnumName(ItemType::SCROLL), "SCROLL");
    EXPECT_EQ(EnumName(EnemyGroup::ALL), "ALL");
    // No member has the value 2, so there is no name to give.
    EXPECT_EQ(EnumName(static_cast<StatType>(2)), std::nullopt);
    EXPECT_EQ(EnumByName<ControlsType>("NORMAL_MOVE_ATTACK"), ControlsType::NORMAL_MOVE_ATTACK);
    EXPECT_EQ(EnumByName<ControlsType>("normal_move_attack"), std::nullopt);
    EXPECT_EQ(EnumTypeName(ABCoefType{}), "ABCoefType");
    EXPECT_EQ(std::size(StatTypeMembers), 32u);
    EXPECT_EQ(std::size(UpgradeLogicTypeMembers), 25u);
    EXPECT_EQ(std::size(ABCoefTypeMembers), 18u);
}
