// The save file's bytes: one form written for every value, any valid form read.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/save/SaveSerializer.h"

namespace profile_testing {
namespace {

constexpr engine::Ticks NEW_YEAR_2020 = 637134336000000000;

/// A root of 11 elements, nil but for the given ones (by key).
std::string Root(std::vector<std::pair<int, std::string>> elements, int count = 11) {
    // The MessagePack header of a short array is 0x90 plus its length: 11 gives 9b, 12 gives 9c.
    // It works up to 15 elements, as 16 would give a0, the header of a text.
    std::string hex = fmt::format("{:02x}", 0x90 + count);
    for (int key = 0; key < count; ++key) {
        // An element's key is its position. A key at or above count is dropped without a word, so
        // giving key 11 needs a count of 12.
        auto given =
            std::ranges::find_if(elements, [&](const auto& element) { return element.first == key; });
        hex += " " + (given == elements.end() ? std::string("c0") : given->second);
    }
    return Bytes(hex);
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

SaveData Read(std::string_view bytes) {
    SaveSerializer::Document document = SaveSerializer::Deserialize(bytes);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // For the same reason an absent root becomes an empty SaveData, and the caller's checks still
    // run.
    EXPECT_TRUE(document.root.has_value());
    EXPECT_EQ(document.trailingBytes, 0u);
    return document.root.value_or(SaveData{});
}

TEST(SaveFormatTest, WritesEveryValueInItsOneForm) {
    SaveData data;
    data.currency = CurrencySaveData{
        .gold = 300, .crystal = 0, .energy = 100, .energyRestoreTime = NEW_YEAR_2020, .freeRevive = 0};
    data.bag = BagSaveData{.items = std::vector<std::optional<ItemSaveData>>{
                               ItemSaveData{.itemId = 12, .level = 3, .count = 1, .color = ColorType::BLUE}}};
    data.equip = EquipSaveData{.weapon = 0, .armor = -1, .ring = -1, .boots = -1};
    data.ab = AbSaveData{.version = 2, .group = 1};
    data.runProgress = RunProgressSaveData{.upgrades = std::vector<int>{},
                                           .health = 100.0f,
                                           .floorIndex = 1,
                                           .dungeonIndex = 0,
                                           .level = 2,
                                           .experience = 3,
                                           .gold = 4,
                                           .completedRooms = std::vector<int>{},
                                           .drops = std::map<int, int>{}};
    // Array headers state the field count: 9b for the root's 11, 95 for the currency's five, 9a
    // for the run's ten. 300 is too big for one byte and becomes cd 01 2c, the date needs cf and
    // eight bytes, and -1 is the single byte ff. Reserved keys are written as c0 so that later
    // fields keep their positions. The closing 90 and 80 are an empty array and an empty map,
    // which differ from an absent c0.
    const std::string expected =
        "9b "
        "95 cd 01 2c 00 64 cf 08 d7 8e 4d 8b 7c 00 00 00 "  // gold 300, 0, energy 100, 2020-01-01, 0
        "91 91 94 0c 03 01 02 "                             // one item: 12, level 3, count 1, BLUE
        "94 00 ff ff ff "                                   // the weapon is bag item 0, the rest empty
        "c0 c0 c0 c0 "                                      // talents, tutorial, dungeons, reserved
        "93 02 c0 01 "                                      // version 2, reserved, group 1
        "c0 c0 "                                            // shop, statistics
        "9a 90 ca 42 c8 00 00 01 00 02 03 04 c0 90 80";     // health 100.0 as float32
    EXPECT_EQ(Hex(SaveSerializer::Serialize(data)), expected);

    // Without a run the last root element must still be written, as nil, and must read back as
    // absent rather than as a run full of zeros.
    data.runProgress.reset();
    const std::string noRun = SaveSerializer::Serialize(data);
    EXPECT_EQ(Hex(noRun.substr(noRun.size() - 1)), "c0");
    EXPECT_FALSE(Read(noRun).runProgress.has_value());
}

TEST(SaveFormatTest, IntegersTakeTheirShortestForm) {
    // The values stand on both sides of each change of width. 127 fits the single byte 7f while
    // 128 needs the prefix cc; -32 is the last negative in one byte, and -33 becomes d0 df, where
    // df is 256 - 33.
    const std::vector<std::pair<int, std::string>> cases = {{0, "00"},
                                                            {127, "7f"},
                                                            {128, "cc 80"},
                                                            {255, "cc ff"},
                                                            {256, "cd 01 00"},
                                                            {65535, "cd ff ff"},
                                                            {65536, "ce 00 01 00 00"},
                                                            {-1, "ff"},
                                                            {-32, "e0"},
                                                            {-33, "d0 df"},
                                                            {-128, "d0 80"},
                                                            {-129, "d1 ff 7f"},
                                                            {-32768, "d1 80 00"},
                                                            {-32769, "d2 ff ff 7f ff"}};
    for (const auto& [value, hex] : cases) {
        SaveData data;
        data.statistics = StatisticsSaveData{.startNum = value};
        // Statistics is key 9, so nine nils come before its one-field record and one follows for
        // the absent run.
        EXPECT_EQ(Hex(SaveSerializer::Serialize(data)), "9b c0 c0 c0 c0 c0 c0 c0 c0 c0 91 " + hex + " c0")
            << value;
        EXPECT_EQ(Read(SaveSerializer::Serialize(data)).statistics->startNum, value);
    }
    SaveData data;
    data.currency = CurrencySaveData{.energyRestoreTime = 0};
    // Seventeen characters are six bytes: the root header, the currency header and the first four
    // fields. The zero restore time, a 64-bit tick count, shrinks to one byte like the others.
    EXPECT_EQ(Hex(SaveSerializer::Serialize(data)).substr(0, 17), "9b 95 00 00 00 00");
}

TEST(SaveFormatTest, ShortRecordsReadZerosAndLongOnesSkipTheirExtra) {
    // An item stored as [5, 3]; a bag stored as []; a root of 12 elements.
    const SaveData shortItem = Read(Root({{1, "91 91 92 05 03"}}));
    const ItemSaveData& item = *(*shortItem.bag->items)[0];
    EXPECT_EQ(item.itemId, 5);
    EXPECT_EQ(item.level, 3);
    EXPECT_EQ(item.count, 0);
    EXPECT_EQ(item.color, ColorType::WHITE);

    // A record of no fields is still a record: the bag is present and only its item list is
    // absent.
    const SaveData emptyBag = Read(Root({{1, "90"}}));
    ASSERT_TRUE(emptyBag.bag.has_value());
    EXPECT_FALSE(emptyBag.bag->items.has_value());

    // The extra element at key 11 is an array of its own. Read also expects no trailing bytes, so
    // the array must be consumed to its end and not left over.
    const SaveData longRoot = Read(Root({{9, "91 07"}, {11, "93 01 02 03"}}, 12));
    EXPECT_EQ(longRoot.statistics->startNum, 7);
}

TEST(SaveFormatTest, ReservedKeysAreSkippedWhateverTheyHold) {
    // Skipping has to swallow a whole nested value. If only the header 93 of the first array were
    // dropped, its 01 would be taken for runs instead of the 04 behind it.
    const SaveData data = Read(Root({{5, "95 93 01 02 03 04 90 05 06"},  // dungeons: key 0 holds an array
                                     {6, "82 01 02 03 94 01 02 03 04"},  // the root's key 6 holds a map
                                     {7, "93 09 a3 61 62 63 01"},        // A/B: key 1 holds a text
                                     {10, "9a 90 ca 00 00 00 00 00 00 00 00 00 c3 90 80"}}));  // run: key 7
    EXPECT_EQ(data.dungeons->runs, 4);
    EXPECT_EQ(data.dungeons->currentDungeonIndex, 5);
    EXPECT_EQ(data.dungeons->progress, 6);
    EXPECT_EQ(data.ab->version, 9);
    EXPECT_EQ(data.ab->group, 1);
    EXPECT_TRUE(data.runProgress.has_value());
}

TEST(SaveFormatTest, AnyValidFormOfAFieldIsRead) {
    // The width a number is stored in must not matter, only its value. Gold 300 comes as a full
    // int64 (d3), energy 5 as d0 05 although one byte would do, and health as the float64 form of
    // 100.0, which a float holds exactly.
    const SaveData data = Read(Root({
        {0, "95 d3 00 00 00 00 00 00 01 2c cc 00 d0 05 ce 00 00 00 00 cd 00 01"},  // wide integers
        {2, "dc 00 04 00 ff ff ff"},                                               // array 16 header
        {8, "92 de 00 01 01 02 dd 00 00 00 00"},                                   // map 16, array 32
        {10, "93 90 cb 40 59 00 00 00 00 00 00 01"},                               // health as float64
    }));
    EXPECT_EQ(data.currency->gold, 300);
    EXPECT_EQ(data.currency->energy, 5);
    EXPECT_EQ(data.currency->freeRevive, 1);
    EXPECT_EQ(data.equip->armor, -1);
    EXPECT_EQ(data.shop->iapBuyCount->at(1), 2);
    EXPECT_TRUE(data.shop->itemStates->empty());
    EXPECT_EQ(data.runProgress->health, 100.0f);
    EXPECT_EQ(data.runProgress->floorIndex, 1);
}

TEST(SaveFormatTest, BytesOfAnotherShapeFailToDecode) {
    const std::string valid = Root({{0, "95 01 02 03 04 05"}});
    // Each case must end in SaveFormatError, not in a wrong value or another exception. ff ff ff
    // ff is 4294967295, which must not wrap to -1. The array that claims as many elements must not
    // end in a failed allocation. The last case begins with c0, a valid nil root by itself, so its
    // length alone has to condemn it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no bytes", ""},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"a root that is no record", Bytes("a3 61 62 63")},
        {"a record that is a number", Root({{0, "05"}})},
        {"gold as text", Root({{0, "91 a1 78"}})},
        {"gold beyond int32", Root({{0, "91 ce ff ff ff ff"}})},
        {"a bool given as a number", Root({{4, "92 90 01"}})},
        {"a health beyond the float range", Root({{10, "92 90 cb 7f ef ff ff ff ff ff ff"}})},
        {"an array claiming four billion elements", Root({{1, "91 dd ff ff ff ff"}})},
        {"nesting deeper than any save", Root({{1, Repeat("91 ", 40) + "90"}})},
        {"a file larger than any save", std::string(SaveSerializer::MAX_DOCUMENT_BYTES + 1, '\xc0')},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(SaveSerializer::Deserialize(bytes), SaveFormatError) << name;
}

TEST(SaveFormatTest, CountsBytesAfterTheDocument) {
    // Bytes behind the document are no error: decoding succeeds and reports how many there were,
    // leaving the judgement to the caller.
    const SaveSerializer::Document document = SaveSerializer::Deserialize(Root({}) + Bytes("01 02"));
    EXPECT_TRUE(document.root.has_value());
    EXPECT_EQ(document.trailingBytes, 2u);
    // A lone nil decodes without a throw to an absent root, unlike the empty input above, which
    // throws.
    EXPECT_FALSE(SaveSerializer::Deserialize(Bytes("c0")).root.has_value());
}

}  // namespace
}  // namespace profile_testing
