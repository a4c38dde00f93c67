/*
 * Fixes the rules by which JSON text becomes library records and is written back: accepted value
 * forms, defaults, enum names, grids, repeated members, depth limits and error positions. Tables
 * of documents go to two helpers, one running a check on the loaded records and one comparing the
 * place and reason of the error. Other checks load a document and look into the result directly. A
 * load ends at its first error, so a failure case can show only one fault per document.
 */
#include "library/LibraryFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

LibraryData Read(std::string_view json) {
    return ReadLibraryDocument<LibraryData>(json);
}

// An empty place stands for the document itself, as in the cases for null and []. The place is
// compared whole but the reason only in part, so the wording around the given fragment may change.
struct Failure {
    std::string json;
    std::string place;
    std::string reason;  // a part of the reason
};

void ExpectFailures(const std::vector<Failure>& failures) {
    for (const Failure& failure : failures) {
        try {
            Read(failure.json);
            // Records the failure without leaving the function, so the remaining cases still run.
            // Only LibraryError is caught below; any other exception ends the whole table.
            ADD_FAILURE() << "read without error: " << failure.json;
        } catch (const LibraryError& error) {
            EXPECT_EQ(error.place(), failure.place) << failure.json << "\n" << error.what();
            EXPECT_NE(error.reason().find(failure.reason), std::string::npos) << failure.json << "\n"
                                                                              << error.what();
        }
    }
}

struct Accepted {
    std::string json;
    std::function<void(const LibraryData&)> expect;
};

void ExpectAccepted(const std::vector<Accepted>& cases) {
    for (const Accepted& accepted : cases) {
        SCOPED_TRACE(accepted.json);
        // The loaded library is a temporary that lives until the check returns, so a check must
        // not keep references into it.
        accepted.expect(Read(accepted.json));
    }
}

// Needs a library whose first slot is filled: at() throws on an empty list, but dereferencing a
// null slot is undefined. The reference points into the library, which has to outlive it.
const LibEnemy& FirstEnemy(const LibraryData& library) {
    return *library.enemies->at(0);
}
const LibItem& FirstItem(const LibraryData& library) {
    return *library.items->at(0);
}

}  // namespace

TEST(ReadingTest, ValueFormsThatAreAccepted) {
    ExpectAccepted({
        {R"({"globals": {"startGold": -2147483648, "maxEnergy": 2147483647}})",
         [](const LibraryData& l) {
             EXPECT_EQ(l.globals->startGold, INT_MIN);
             EXPECT_EQ(l.globals->maxEnergy, INT_MAX);
         }},
        {R"({"globals": {"trapDamage": 2, "rKoeff": -1.5E2, "salvageCoef": 0.1}})",
         [](const LibraryData& l) {
             // A float field takes a whole number such as 2, while an int field refuses even 1.0.
             EXPECT_EQ(l.globals->trapDamage, 2.0f);
             EXPECT_EQ(l.globals->rKoeff, -150.0f);
             EXPECT_EQ(l.globals->salvageCoef, 0.1f);  // single precision
         }},
        {R"({"globals": {"hideJoystick": true, "aimAlwaysMax": false}})",
         [](const LibraryData& l) { EXPECT_TRUE(l.globals->hideJoystick); }},
        {R"({"enemies": [{"name": null, "prefab": "", "deathSound": "Boom"}]})",
         [](const LibraryData& l) {
             EXPECT_FALSE(FirstEnemy(l).name.has_value());
             EXPECT_EQ(FirstEnemy(l).prefab, "");
             EXPECT_EQ(FirstEnemy(l).deathSound, "Boom");
         }},
        {R"({"player": {"weaponPos": {"x": 1}}})",
         [](const LibraryData& l) { EXPECT_EQ(l.player->weaponPos, engine::Vec2(1, 0)); }},
        {R"({"player": {"weaponPos": {"y": 2, "x": 1, "w": {"deep": [1]}}}})",
         [](const LibraryData& l) { EXPECT_EQ(l.player->weaponPos, engine::Vec2(1, 2)); }},
        {R"({"bullets": [{}, {"prefabScale": {"z": 3}}]})",
         [](const LibraryData& l) {
             // A vector that is present starts from zeros, not from the field's default:
             // prefabScale is (1, 1, 1) when absent, but {"z": 3} gives (0, 0, 3).
             EXPECT_EQ(l.bullets->at(0)->prefabScale, engine::Vec3(1, 1, 1));
             EXPECT_EQ(l.bullets->at(1)->prefabScale, engine::Vec3(0, 0, 3));
         }},
        {R"({"player": {"levelExps": null}})",
         [](const LibraryData& l) { EXPECT_FALSE(l.player->levelExps); }},
        {R"({"player": {"levelExps": []}})",
         [](const LibraryData& l) { EXPECT_TRUE(l.player->levelExps->empty()); }},
        {R"({"player": {"levelExps": [0, 10, 20]}})",
         [](const LibraryData& l) {
             EXPECT_EQ(*l.player->levelExps, (std::vector<int>{0, 10, 20}));
         }},
        {R"({"tutorials": [{"steps": [{"stringParameters": ["Tabs/Shop", null]}]}]})",
         [](const LibraryData& l) {
             const auto& texts = *l.tutorials->at(0)->steps->at(0)->stringParameters;
             ASSERT_EQ(texts.size(), 2u);
             EXPECT_EQ(texts[0], "Tabs/Shop");
             EXPECT_FALSE(texts[1].has_value());
         }},
    });
}

TEST(ReadingTest, ValueFormsThatEndTheLoadWithTheirPlace) {
    // Whole numbers are judged by how they are written: 1.0 and 1e2 are refused although their
    // values are whole. The range is tested at its edge, with 2147483647 accepted in the test
    // above and 2147483648 refused here. For floats, 1e39 is a valid double but lies above the
    // single-precision maximum of about 3.4e38.
    ExpectFailures({
        {R"({"globals": {"startGold": 1.5}})", "globals.startGold",
         "expected a whole number, found the number 1.5"},
        {R"({"globals": {"startGold": 1.0}})", "globals.startGold", "whole number"},
        {R"({"globals": {"startGold": 1e2}})", "globals.startGold", "whole number"},
        {R"({"globals": {"startGold": "5"}})", "globals.startGold", "whole number"},
        {R"({"globals": {"startGold": true}})", "globals.startGold", "whole number, found true"},
        {R"({"globals": {"startGold": null}})", "globals.startGold", "whole number, found null"},
        {R"({"globals": {"startGold": 2147483648}})", "globals.startGold", "outside the 32-bit range"},
        {R"({"globals": {"startGold": -2147483649}})", "globals.startGold", "outside the 32-bit range"},
        {R"({"globals": {"trapDamage": null}})", "globals.trapDamage", "expected a number"},
        {R"({"globals": {"trapDamage": "1"}})", "globals.trapDamage", "expected a number"},
        {R"({"globals": {"trapDamage": 1e39}})", "globals.trapDamage", "single-precision"},
        {R"({"globals": {"hideJoystick": 1}})", "globals.hideJoystick", "true or false"},
        {R"({"enemies": [{"name": 5}]})", "enemies[0].name", "expected a string"},
        {R"({"player": {"weaponPos": null}})", "player.weaponPos", "expected an object"},
        {R"({"player": {"weaponPos": {"x": "1"}}})", "player.weaponPos.x", "expected a number"},
        {R"({"player": {"levelExps": [1, null]}})", "player.levelExps[1]", "whole number, found null"},
        {R"({"player": {"levelExps": 3}})", "player.levelExps", "expected an array"},
        {R"({"enemies": {}})", "enemies", "expected an array, found an object"},
        {R"({"globals": []})", "globals", "expected an object, found an array"},
        {R"({"enemies": [{}, {}, {}, {"logics": [{}, {"parameters": [1, "2"]}]}]})",
         "enemies[3].logics[1].parameters[1]", "expected a number"},
        {"null", "", "the document is null"},
        {"[]", "", "expected an object"},
    });
}

TEST(ReadingTest, MalformedJsonNamesLineAndColumn) {
    // Columns count from 1: in the first case the brace after the trailing comma is character 29.
    // The place is the member last reached, so it still names startGold although the value 1 is
    // well formed. 01 fails because JSON allows no leading zeros, and the byte FF can't occur in
    // UTF-8.
    ExpectFailures({
        {"{\"globals\": {\"startGold\": 1,}}", "globals.startGold", "line 1, column 29"},
        {"{\"enemies\": [{},\n {\"id\": 01}]}", "enemies[1].id", "line 2"},
        {"{} x", "", "line 1, column 4"},
        {"", "", "unexpected end of input"},
        {"{\"name\": \"\xFF\"}", "name", "ill-formed UTF-8"},
    });
}

TEST(ReadingTest, EnumRules) {
    // The value is raw JSON, so a string case carries its own quotes and can be told apart from a
    // bare number.
    struct Case {
        std::string value;
        std::int32_t expected;
    };
    // A string may hold a number, with spaces around it and one sign. 9 has no name and is kept as
    // it is, not refused.
    const Case items[] = {{R"("SCROLL")", 4}, {"4", 4},       {"9", 9},   {R"("9")", 9},
                          {R"(" 2 ")", 2},    {R"("+3")", 3}, {"-3", -3}, {R"("-3")", -3}};
    for (const Case& c : items) {
        const auto library = Read(R"({"items": [{"type": )" + c.value + "}]}");
        EXPECT_EQ(static_cast<std::int32_t>(FirstItem(library).type), c.expected) << c.value;
    }
    // Names in a list are joined bit by bit, and the spaces around them don't count: GROUND with
    // MELEE gives 5, FLYING with MELEE gives 6. ALL is -1, which has all bits set, so joining
    // RANGE to it still gives -1.
    const Case groups[] = {{R"("ALL")", -1},
                           {"-1", -1},
                           {R"("GROUND,MELEE")", 5},
                           {R"(" FLYING , MELEE ")", 6},
                           {R"("RANGE, ALL")", -1}};
    for (const Case& c : groups) {
        const auto library = Read(R"({"enemies": [{"group": )" + c.value + "}]}");
        EXPECT_EQ(static_cast<std::int32_t>(FirstEnemy(library).group), c.expected) << c.value;
    }
    const auto upgrades =
        Read(R"({"upgrades": [{"modules": [{"logicType": "FIRE, SHIELD"}], "source": 6}]})");
    EXPECT_EQ(upgrades.upgrades->at(0)->modules->at(0)->logicType,
              static_cast<UpgradeLogicType>(2048 | 4096));
    EXPECT_EQ(upgrades.upgrades->at(0)->source, static_cast<UpgradeSourceType>(6));

    // Each name in a list must match, case included, so one wrong letter or a trailing comma
    // spoils the whole value. A number that is too large fails differently by form: as a string it
    // counts as an unknown name, as a bare number it is outside the 32-bit range.
    ExpectFailures({
        {R"({"items": [{"type": "scroll"}]})", "items[0].type", "ItemType has no member \"scroll\""},
        {R"({"items": [{"type": ""}]})", "items[0].type", "has no member"},
        {R"({"items": [{"type": "1.5"}]})", "items[0].type", "has no member"},
        {R"({"items": [{"type": "+-1"}]})", "items[0].type", "has no member"},
        {R"({"items": [{"type": "2147483648"}]})", "items[0].type", "has no member"},
        {R"({"enemies": [{"group": "GROUND,"}]})", "enemies[0].group", "has no member"},
        {R"({"enemies": [{"group": "GROUND, melee"}]})", "enemies[0].group", "has no member"},
        {R"({"items": [{"type": null}]})", "items[0].type",
         "expected a member of ItemType by name or number, found null"},
        {R"({"items": [{"type": true}]})", "items[0].type", "found true"},
        {R"({"items": [{"type": {}}]})", "items[0].type", "found an object"},
        {R"({"items": [{"type": 1.5}]})", "items[0].type", "whole number"},
        {R"({"items": [{"type": 4294967296}]})", "items[0].type", "32-bit"},
    });
}

TEST(ReadingTest, GridRule) {
    const auto cell = [](int id) {
        return R"({"contentType": "ENEMY", "contentId": )" + std::to_string(id) + "}";
    };
    // The blocks come back by value, so the grid outlives the library it was read from.
    const auto grid = [&](const std::string& blocks) {
        return Read(R"({"rooms": [{"blocks": )" + blocks + "}]}").rooms->at(0)->blocks;
    };

    EXPECT_FALSE(grid("null").has_value());
    const auto empty = grid("[]");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), 0);

    const auto twoByThree = grid("[[" + cell(1) + "," + cell(2) + "," + cell(3) + "], [" + cell(4) + "," +
                                 cell(5) + "," + cell(6) + "]]");
    ASSERT_TRUE(twoByThree);
    EXPECT_EQ(twoByThree->width(), 2);  // the outer array runs over the columns
    EXPECT_EQ(twoByThree->height(), 3);
    // Read at(1, 0) as column 1, cell 0: the first cell of the second inner array, which is 4.
    // Likewise at(0, 2) is the third cell of the first array, 3.
    EXPECT_EQ(twoByThree->at(1, 0)->contentId, 4);
    EXPECT_EQ(twoByThree->at(0, 2)->contentId, 3);

    const auto withNull = grid("[[null, {}]]");
    EXPECT_FALSE(withNull->at(0, 0).has_value());
    EXPECT_EQ(withNull->at(0, 1)->contentType, ContentType::NONE);

    const auto longerFirst = grid("[[" + cell(1) + "," + cell(2) + "," + cell(3) + "], [" + cell(4) + "]]");
    EXPECT_EQ(longerFirst->height(), 1);  // the last column fixes the height; the surplus is dropped
    EXPECT_EQ(longerFirst->at(0, 0)->contentId, 1);

    // A column shorter than the last one is refused, unlike the surplus above: with columns of 1
    // and 2 cells the height is 2, and blocks[0] lacks a cell.
    ExpectFailures({
        {R"({"rooms": [{"blocks": [[{}], [{}, {}]]}]})", "rooms[0].blocks[0]",
         "column has 1 cells, the last column has 2"},
        {R"({"rooms": [{"blocks": [[{}], 3]}]})", "rooms[0].blocks[1]", "expected a column of cells"},
        {R"({"rooms": [{"blocks": {}}]})", "rooms[0].blocks", "expected an array of columns"},
        {R"({"rooms": [{"blocks": [[{}, {}], [{}, {"contentType": "GATE"}]]}]})",
         "rooms[0].blocks[1][1].contentType", "ContentType has no member \"GATE\""},
    });
}

TEST(ReadingTest, AbsentNullAndEmptyStayApart) {
    const auto root = Read("{}");
    int emptyLists = 0, absentRecords = 0;
    // Walks over the member table of the root record, so a member added there is counted without
    // touching this loop, but the expected totals below have to follow.
    std::apply(
        [&](const auto&... member) {
            const auto count = [&](const auto& field) {
                // Lists have empty() and records don't, which sorts the fields at compile time. A
                // list left unset adds to neither counter, so it would show up as a total that is
                // one short.
                if constexpr (requires { field->empty(); }) {
                    emptyLists += field && field->empty();
                } else {
                    absentRecords += !field;
                }
            };
            (count(root.*(member.field)), ...);
        },
        LibraryDataFormatter::MEMBERS);
    EXPECT_EQ(emptyLists, 18);
    EXPECT_EQ(absentRecords, 5);

    EXPECT_FALSE(Read(R"({"rooms": null})").rooms.has_value());
    EXPECT_TRUE(Read(R"({"rooms": []})").rooms->empty());

    const auto slots = Read(R"({"enemies": [null, {"id": 7}]})");
    ASSERT_EQ(slots.enemies->size(), 2u);
    EXPECT_FALSE(slots.enemies->at(0).has_value());  // an empty slot, kept for the check to name
    // Compares addresses: the lookup steps over the null slot and returns a pointer into the
    // library, not to a copy.
    EXPECT_EQ(slots.GetEnemy(7), &*slots.enemies->at(1));

    // Leaving condition out gives the default record, ALWAYS and not inverted, but an explicit
    // null leaves the logic without one. Code that reads a logic has to allow for both.
    const auto logics = Read(R"({"enemies": [{"logics": [{}, {"condition": null}]}]})");
    const auto& plain = *FirstEnemy(logics).logics->at(0);
    EXPECT_EQ(plain.type, EnemyLogicType::ATTACK);
    ASSERT_TRUE(plain.condition);
    EXPECT_EQ(plain.condition->type, EnemyLogicConditionType::ALWAYS);
    EXPECT_FALSE(plain.condition->inverse);
    EXPECT_FALSE(FirstEnemy(logics).logics->at(1)->condition.has_value());
    EXPECT_FALSE(Read(R"({"enemies": [{"logics": null}]})").enemies->at(0)->logics.has_value());
}

TEST(ReadingTest, EmptyObjectsGiveEachRecordsDefaults) {
    const auto library = Read(R"({
        "enemies": [{}], "bullets": [{}], "upgrades": [{"active": false}], "shopItems": [{}],
        "dungeons": [{"floors": [{}], "lootGroups": [{"floors": [{}], "itemWeights": [{"itemId": 4}]}]}],
        "tutorials": [{"condition": {}}], "player": {}})");

    const LibEnemy& enemy = FirstEnemy(library);
    EXPECT_EQ(enemy.id, 0);
    EXPECT_EQ(enemy.type, EnemyType::NORMAL);
    EXPECT_EQ(enemy.group, EnemyGroup::NONE);
    EXPECT_TRUE(enemy.bounceable);
    EXPECT_EQ(enemy.logicUpdateType, EnemyLogicUpdateType::SEQUENCE);
    EXPECT_TRUE(enemy.logics && enemy.logics->empty());

    const LibBullet& bullet = *library.bullets->at(0);
    EXPECT_TRUE(bullet.destroyOnCollision);
    EXPECT_EQ(bullet.prefabScale, engine::Vec3(1, 1, 1));

    EXPECT_TRUE(library.upgrades->at(0)->active);  // "active" is no member of the document
    EXPECT_TRUE(library.shopItems->at(0)->active);
    EXPECT_EQ(library.shopItems->at(0)->skuId, -1);

    const LibDungeon& dungeon = *library.dungeons->at(0);
    EXPECT_EQ(dungeon.startAttackCoef, 1.0f);
    EXPECT_EQ(dungeon.attackFloorCoef, 0.0f);
    const LibDungeonFloor& floor = *dungeon.floors->at(0);
    EXPECT_EQ(floor.tutorialRoomId, -1);
    EXPECT_EQ(floor.healthCoef, 1.0f);
    EXPECT_EQ(floor.attackCoef, 1.0f);
    // Defaults differ from list to list: a floor's rooms stay unset, while an enemy's logics start
    // as an empty list.
    EXPECT_FALSE(floor.rooms.has_value());
    EXPECT_FALSE(dungeon.lootGroups->at(0)->name.has_value());
    EXPECT_EQ(dungeon.lootGroups->at(0)->floors->at(0)->count, 1);
    EXPECT_EQ(dungeon.lootGroups->at(0)->itemWeights->at(0)->weight, 1);

    // An empty condition object means NEVER here, whereas the default condition of an enemy logic
    // is ALWAYS; the two use separate enums.
    EXPECT_EQ(library.tutorials->at(0)->condition->type, ConditionType::NEVER);
    EXPECT_FALSE(library.tutorials->at(0)->skipCondition.has_value());
    EXPECT_EQ(library.player->defWeapon, 0);  // names item 0; only -1 means none
    EXPECT_FALSE(library.player->levelExps.has_value());
}

TEST(ReadingTest, RepeatedUnknownAndReorderedMembers) {
    const auto library = Read(R"({
        "comment": {"a": [1, 2, {"b": null}]},
        "globals": {"startGold": 10, "maxEnergy": 5},
        "globals": {"startGold": 20},
        "rage": {"killRage": 0.5, "unknown": "x", "abilityCost": 2}})");
    EXPECT_EQ(library.globals->startGold, 20);
    EXPECT_EQ(library.globals->maxEnergy, 0);  // the later record wins whole; nothing is merged
    EXPECT_EQ(library.rage->killRage, 0.5f);
    EXPECT_EQ(library.rage->abilityCost, 2.0f);
    EXPECT_EQ(Read(R"({"player": {"weaponPos": {"x": 1, "x": 3}}})").player->weaponPos.x, 3.0f);

    ExpectFailures({
        // Each occurrence is read, so a bad first one fails although a good one follows.
        {R"({"globals": {"startGold": "x", "startGold": 20}})", "globals.startGold", "whole number"},
        // Members are read as they come: the first bad one in the text is the one named.
        {R"({"globals": {"trapDamage": "x", "startGold": "y"}})", "globals.trapDamage", "expected a number"},
    });
}

TEST(ReadingTest, ByteOrderMarkIsSkipped) {
    // EF BB BF is the UTF-8 byte order mark. The last escape ends at the brace because that is no
    // hex digit; a digit or a letter from A to F there would be read as part of it.
    EXPECT_EQ(Read("\xEF\xBB\xBF{\"globals\": {\"startGold\": 3}}").globals->startGold, 3);
}

TEST(ReadingTest, NestingIsBoundedSoNoInputCrashesTheReader) {
    const auto conditions = [](int depth) {
        std::string json = R"({"tutorials": [{"condition": )";
        for (int i = 0; i < depth; ++i) json += R"({"type": "LOGIC_AND", "conditions": [)";
        json += "{}";
        for (int i = 0; i < depth; ++i) json += "]}";
        return json + "}]}";
    };
    // Each level of conditions is two levels of JSON; the tutorial itself takes four.
    const auto deep = Read(conditions(40));
    const LibCondition* inner = &*deep.tutorials->at(0)->condition;
    // Each step goes one condition inward. The 40 wrappers are LOGIC_AND, so finding NEVER shows
    // that the innermost {} was reached.
    for (int i = 0; i < 40; ++i) inner = &*inner->conditions->at(0);
    EXPECT_EQ(inner->type, ConditionType::NEVER);

    ExpectFailures({
        {conditions(60),
         "tutorials[0].condition" +
             [] {
                 std::string path;
                 // The outer condition and 48 nested ones fill 4 + 2 * 48 = 100 levels, so the
                 // next array is the one that fails. The 40 wrappers above need only 84.
                 for (int i = 0; i < 48; ++i) path += ".conditions[0]";
                 return path + ".conditions";  // the 101st level, which is refused
             }(),
         "nesting deeper than 100 levels"},
    });
    // Many empty columns and one long last one: refused before a grid of their product is made.
    std::string ragged = R"({"rooms": [{"blocks": [)";
    // 100,000 empty columns and a last one of 100,000 cells would make a grid of 100,001 *
    // 100,000, about ten billion cells, from less than a megabyte of text.
    for (int i = 0; i < 100'000; ++i) ragged += "[],";
    ragged += "[{}";
    for (int i = 1; i < 100'000; ++i) ragged += ",{}";
    EXPECT_THROW(Read(ragged + "]]}]}"), LibraryError);

    // None of these inputs is ever closed. The third puts its brackets under a member the records
    // don't know, so stepping over unknown values must not recurse without limit either. Only the
    // type of the error is checked.
    for (const std::string& hostile : {std::string(1'000'000, '['), std::string(500'000, '{') + "\"a\":",
                                       R"({"comment": )" + std::string(200'000, '[')}) {
        EXPECT_THROW(Read(hostile), LibraryError);
    }
}

TEST(ReadingTest, WriterGivesBackWhatTheReaderReads) {
    const std::string document = R"({
        "globals": {"startGold": 5, "salvageCoef": 0.1},
        "rooms": [{"id": 2, "size": {"x": 2, "y": 1}, "blocks": [[{"contentType": "PLAYER"}], [null]]}],
        "enemies": [{"group": "GROUND, MELEE", "logics": [{"type": "SPAWN", "parameters": [1, 2.9]}]}, null],
        "upgrades": [{"modules": [{"logicType": 6144}], "source": "DUNGEON,ANGEL_FIRST"}],
        "items": [{"type": 9}], "rooms2": 5})";
    const std::string written = WriteLibraryDocument(Read(document));
    // The first writing may differ from the input, in spacing or by dropping unknown members such
    // as rooms2; from then on the text must stay the same. Comparing text needs no equality
    // between records.
    EXPECT_EQ(WriteLibraryDocument(Read(written)), written);

    const auto enemy = LibEnemyFormatter::Serialize(*Read(document).enemies->at(0));
    EXPECT_EQ(enemy.begin().key(), "id");  // members in declaration order
    EXPECT_EQ(enemy["group"], "GROUND, MELEE");
    EXPECT_EQ(LibUpgradeFormatter::Serialize(LibUpgrade{}).count("active"), 0u);
    // 6144 is 2048 | 4096 and is written by its two names, but 9 matches no item type and stays a
    // number.
    EXPECT_NE(written.find(R"("logicType": "FIRE, SHIELD")"), std::string::npos);
    EXPECT_NE(written.find(R"("type": 9)"), std::string::npos);
}

TEST(ReadingTest, TypeTableHoldsTheGeneratedReaders) {
    using Table = LibraryResolverGetFormatterHelper;
    // Positions run from 0 to 81, one less than the size, and follow the order of the table.
    // Inserting an entry shifts those after it, and the numbers here have to follow.
    EXPECT_EQ(Table::SIZE, 82u);
    EXPECT_EQ(Table::Position<LibList<LibAbCoef>>, 0);
    EXPECT_EQ(Table::Position<std::optional<LibBlockGrid>>, 13);
    EXPECT_EQ(Table::Position<LibArray<int>>, 34);
    EXPECT_EQ(Table::Position<LibAbCoef>, 37);
    EXPECT_EQ(Table::Position<LibFixedUpgrades>, 80);
    EXPECT_EQ(Table::Position<LibraryData>, 81);
    EXPECT_EQ(Table::Position<int>, -1);  // read by the built-in rules
    EXPECT_EQ(Table::Position<engine::Vec2>, -1);
}
