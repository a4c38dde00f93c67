/*
 * Reads one complete library document, breaks copies of it in chosen places and compares what
 * CheckLibrary finds, as text, with the exact lists expected. Small accessors reach into the first
 * enemy, room, tutorial and group of a copy, which keeps the changes in the case table short. The
 * lists are compared whole, so wording, place and order count, and an extra finding fails a case
 * just as a missing one does. Two further tests go without the table: one checks a default-made
 * LibraryData, the other hands a small string table to CheckLocalization.
 */
#include "library/LibraryCheck.h"
#include "library/LibraryFormat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// A small library that is complete: every id resolves, every array is long enough.
const char* const COMPLETE = R"({
    "globals": {"emptyRoom": 1},
    "player": {"maxLevel": 3, "levelExps": [0, 10, 20], "defWeapon": 1, "defArmor": -1, "defRing": -1,
               "defBoots": -1},
    "boost": {},
    "rooms": [{"id": 1, "size": {"x": 2.5, "y": 2},
               "blocks": [[{"contentType": "PLAYER"}, {"contentType": "ENEMY", "contentId": 1}],
                          [{"contentType": "NPC", "contentId": 1}, {"contentType": "DOOR"}]]}],
    "dungeons": [{"id": 1, "floors": [{"rooms": [{"roomId": 1}], "tutorialRoomId": 1}],
                  "lootGroups": [{"itemWeights": [{"itemId": 1}], "floors": [{}]}]}],
    "enemies": [{"id": 1, "logics": [
        {"type": "ATTACK", "parameters": [0, 1, 2, 1, 0, 0, 0, 0, 1, 0, 0]},
        {"type": "SPAWN", "parameters": [1, 2, 1, 0.5], "condition": {"type": "HEALTH", "parameters": [1, 0.5]}},
        {"type": "MOVE_TO_PLAYER_DIRECTLY"}]}],
    "upgrades": [{"id": 1, "modules": [{"type": "LOGIC", "logicType": "POISON", "value1": 3, "value2": 0.5}]}],
    "bullets": [{"id": 1, "effectType": "FIRE", "effectParameters": [3, 0.5, 1]}],
    "drops": [{"id": 1, "type": "GOLD"}, {"id": 2, "type": "HEAL"}, {"id": 3, "type": "ITEM"}],
    "npcs": [{"id": 1}],
    "items": [{"id": 1, "type": "WEAPON", "contentId": 1, "scrollId": 2, "levelCosts": [{}, {}, {}]},
              {"id": 2, "type": "SCROLL", "levelCosts": null}],
    "talents": [{"id": 1, "maxLevel": 3,
                 "modules": [{"type": "LOGIC", "logicType": "ATTACK_AURA", "startValue1": 2, "levelValue1": -0.5}]}],
    "weapons": [{"id": 1, "colors": [{"color": "WHITE", "maxLevel": 3, "modules": []}]}],
    "ab": {"groups": [{"id": 1, "coefs": [{"type": "DUNGEONS", "count": 1, "values": [1]},
                                          {"type": "PLAYER_MAX_LEVEL", "def": 5},
                                          {"type": "TUTORIAL_DUNGEON", "def": 1}]}]},
    "skus": [{"id": 1, "gameId": "gold"}],
    "shopItems": [{"id": 1, "type": "GOLD_PACK", "parameters": [100], "skuId": 1},
                  {"id": 2, "type": "START_PACK", "parameters": [1, 1, 1, 0]},
                  {"id": 3, "type": "TIME_REWARD", "parameters": [1, 1, 60, 60, 60, 60]}],
    "tutorials": [{"id": 1, "condition": {"type": "SCENE", "parameters": [1]}, "skipCondition": {"type": "NEVER"},
        "steps": [
            {"type": "HIGHLIGHT", "stringParameters": ["Tabs/Shop"], "condition": {"type": "ALWAYS"},
             "skipCondition": {}},
            {"type": "REWARD_POPUP", "intParameters": [1, 2], "parameters": [5], "lootList": [{"itemId": 1}],
             "condition": {"type": "LOGIC_OR", "conditions": [{"type": "RUN_NUM", "parameters": [1, 4]},
                                                              {"type": "TUTORIAL_COMPLETED", "parameters": [1]}]},
             "skipCondition": {}}]}],
    "fixedUpgrades": [{"upgrades": [1]}],
    "rage": {},
    "colorTypes": [{"color": "WHITE"}]
})";

// Keeps the order in which CheckLibrary reports, without sorting, because that order is itself
// under test.
std::vector<std::string> Findings(const LibraryData& library) {
    std::vector<std::string> lines;
    for (const LibraryFinding& finding : CheckLibrary(library)) lines.push_back(finding.ToString());
    return lines;
}

// One change to the complete library and everything it must lead to.
struct Case {
    // Printed when the case fails; the cases share one test, so this is what tells them apart.
    const char* what;
    // Gets a copy of its own, so it may damage it freely.
    std::function<void(LibraryData&)> change;
    // The full list, including findings that follow from the change elsewhere. An empty list says
    // that the change has to be accepted.
    std::vector<std::string> findings;
};

// Shorthands into the complete library.
LibEnemyLogic& Logic(LibraryData& l, std::size_t i) {
    // The index follows the document: 0 is ATTACK with its 11 parameters, 1 is SPAWN, the one with
    // a HEALTH condition, and 2 is MOVE_TO_PLAYER_DIRECTLY, which has no parameters. The reference
    // points into the library passed in, so changes through it reach the copy under test.
    return *l.enemies->at(0)->logics->at(i);
}
LibBlockGrid& Grid(LibraryData& l) {
    // The first index of at() picks the inner list of "blocks" and the second the cell in it: (0,
    // 0) is the hero, (0, 1) the enemy, (1, 0) the NPC and (1, 1) the door. Cases that add a
    // second hero or a null cell use the door, which no other check here depends on.
    return *l.rooms->at(0)->blocks;
}
LibTutorialStep& Step(LibraryData& l, std::size_t i) {
    // Step 0 is the HIGHLIGHT with its path, step 1 the REWARD_POPUP with loot and a LOGIC_OR of
    // two nested conditions.
    return *l.tutorials->at(0)->steps->at(i);
}
LibAbGroup& Group(LibraryData& l) {
    // Its coefficients are used by position: 0 is DUNGEONS and 1 is PLAYER_MAX_LEVEL, so
    // reordering them in the document would make cases change the wrong one.
    return *l.ab->groups->at(0);
}

}  // namespace

// The ground the case table stands on: were the untouched document to give a finding, that finding
// would turn up in the cases as well. It also shows what has to be accepted, such as a default
// armour of -1 or a START_PACK that names no product while it is not shown.
TEST(LibraryCheckTest, ACompleteLibraryHasNoFindings) {
    EXPECT_EQ(Findings(ReadLibraryDocument<LibraryData>(COMPLETE)), std::vector<std::string>{});
}

TEST(LibraryCheckTest, EachErrorOfTheDocumentIsFoundWithItsPlace) {
    // Removing something can break what refers to it. With the NPC list gone, the cell that names
    // NPC 1 is reported too, and first, because rooms come before npcs. Other changes are picked
    // to avoid such echoes: the dungeon's second floor is a copy of its first, so its room
    // resolves and only the loot table, with one entry for two floors, is too short.
    const Case cases[] = {
        {"a missing single record", [](LibraryData& l) { l.globals.reset(); }, {"globals: is missing"}},
        {"a null list",
         [](LibraryData& l) { l.npcs.reset(); },
         {"rooms[0].blocks[1][0].contentId: names no NPC 1", "npcs: is null"}},
        {"a null entry", [](LibraryData& l) { l.enemies->emplace_back(); }, {"enemies[1]: is null"}},
        {"a null nested list",
         [](LibraryData& l) { l.dungeons->at(0)->floors->at(0)->rooms.reset(); },
         {"dungeons[0].floors[0].rooms: is null"}},
        {"too few behaviour parameters",
         [](LibraryData& l) { Logic(l, 0).parameters->resize(9); },
         {"enemies[0].logics[0].parameters: ATTACK needs 11, has 9"}},
        {"no parameters at all",
         [](LibraryData& l) { Logic(l, 1).parameters.reset(); },
         {"enemies[0].logics[1].parameters: SPAWN needs 4, has 0"}},
        {"too few condition parameters",
         [](LibraryData& l) { Logic(l, 1).condition->parameters->pop_back(); },
         {"enemies[0].logics[1].condition.parameters: HEALTH needs 2, has 1"}},
        {"a null condition",
         [](LibraryData& l) { Logic(l, 2).condition.reset(); },
         {"enemies[0].logics[2].condition: is null"}},
        {"a bullet that names nothing",
         [](LibraryData& l) { (*Logic(l, 0).parameters)[3] = 7.9f; },
         {"enemies[0].logics[0].parameters[3]: names no bullet 7"}},
        {"a minion that names nothing",
         [](LibraryData& l) { (*Logic(l, 1).parameters)[0] = 5; },
         {"enemies[0].logics[1].parameters[0]: names no enemy 5"}},
        {"a room whose size and grid disagree",
         [](LibraryData& l) {
             // Only the size changes; the grid stays 2 by 2. The complete document says 2.5 by 2
             // for the same grid and passes, so a fraction of a cell is not counted, while 3 is a
             // real mismatch.
             l.rooms->at(0)->size = {3, 2};
         },
         {"rooms[0].blocks: is 2 by 2, but size says 3 by 2"}},
        {"a room without a hero",
         [](LibraryData& l) { Grid(l).at(0, 0)->contentType = ContentType::WALL; },
         {"rooms[0].blocks: has 0 hero cells; a room needs exactly one"}},
        {"a room with two heroes",
         [](LibraryData& l) { Grid(l).at(1, 1)->contentType = ContentType::PLAYER; },
         {"rooms[0].blocks: has 2 hero cells; a room needs exactly one"}},
        {"a null cell", [](LibraryData& l) { Grid(l).at(1, 1).reset(); }, {"rooms[0].blocks[1][1]: is null"}},
        {"a room without a grid",
         [](LibraryData& l) { l.rooms->at(0)->blocks.reset(); },
         {"rooms[0].blocks: is null; a room needs its grid"}},
        {"a cell's enemy that names nothing",
         [](LibraryData& l) { Grid(l).at(0, 1)->contentId = 9; },
         {"rooms[0].blocks[0][1].contentId: names no enemy 9"}},
        {"a pool room that names nothing",
         [](LibraryData& l) { l.dungeons->at(0)->floors->at(0)->rooms->at(0)->roomId = 4; },
         {"dungeons[0].floors[0].rooms[0].roomId: names no room 4"}},
        {"a dungeon without floors",
         [](LibraryData& l) { l.dungeons->at(0)->floors->clear(); },
         {"dungeons[0].floors: is empty; a dungeon needs floors"}},
        {"too few loot floors",
         [](LibraryData& l) { l.dungeons->at(0)->floors->push_back(l.dungeons->at(0)->floors->at(0)); },
         {"dungeons[0].lootGroups[0].floors: needs an entry for each of the dungeon's 2 floors, has 1"}},
        {"a floor rolling for more items than any floor gives",
         [](LibraryData& l) { l.dungeons->at(0)->lootGroups->at(0)->floors->at(0)->count = 1000000000; },
         {"dungeons[0].lootGroups[0].floors[0].count: is 1000000000; a floor rolls from 0 to 100 times"}},
        {"an upgrade with more copies than a pool can hold",
         [](LibraryData& l) { l.upgrades->at(0)->maxCount = 1000000000; },
         {"upgrades[0].maxCount: is 1000000000; a run's pool holds from 0 to 100 copies of an upgrade"}},
        {"too few prices",
         [](LibraryData& l) { l.items->at(0)->levelCosts->pop_back(); },
         {"items[0].levelCosts: needs 3 prices (the base price and one per level below the cap), has 2"}},
        {"too few levels",
         [](LibraryData& l) { l.player->levelExps->pop_back(); },
         {"player.levelExps: needs an entry for every level below the cap 3, has 2"}},
        {"the A/B cap lowers the levels needed",
         [](LibraryData& l) {
             // Leaves two entries, which the case above reports as too few under the cap of 3.
             l.player->levelExps->pop_back();
             // The coefficient brings the cap down to 2, so two entries are enough and nothing is
             // reported. The value 2.9 shows that the fraction is dropped: rounded up to 3, it
             // would bring the finding back. In the complete document the coefficient is 5, yet
             // three entries are enough there, so it does not raise the need above the player's
             // own maxLevel of 3.
             Group(l).coefs->at(1)->def = 2.9f;
         },
         {}},
        {"a default item of the wrong kind",
         [](LibraryData& l) { l.player->defWeapon = 2; },
         {"player.defWeapon: names item 2, a SCROLL, not a WEAPON"}},
        {"a missing heart",
         [](LibraryData& l) { l.drops->at(1)->id = 4; },
         {"drops: has no drop 2 (the heart)"}},
        {"an orb of the wrong type",
         [](LibraryData& l) { l.drops->at(0)->type = DropType::ITEM; },
         {"drops: drop 1 (the gold-and-experience orb) is ITEM, not GOLD"}},
        {"no group 1",
         [](LibraryData& l) { Group(l).id = 2; },
         {"ab.groups: has no group 1, the fallback group"}},
        {"no DUNGEONS in group 1",
         [](LibraryData& l) { Group(l).coefs->at(0)->type = ABCoefType::ROOM_GOLD; },
         {"ab.groups: group 1 has no DUNGEONS coefficient"}},
        {"a world page without a dungeon",
         [](LibraryData& l) { (*Group(l).coefs->at(0)->values)[0] = 4; },
         {"ab.groups[0].coefs[0].values[0]: names no dungeon 4"}},
        {"a bullet effect ticking every 0 s",
         [](LibraryData& l) { (*l.bullets->at(0)->effectParameters)[1] = 0; },
         {"bullets[0].effectParameters[1]: FIRE ticks every 0 seconds"}},
        {"an upgrade ticking every 0 s",
         [](LibraryData& l) { l.upgrades->at(0)->modules->at(0)->value2 = 0; },
         {"upgrades[0].modules[0].value2: POISON ticks every 0 seconds"}},
        {"a talent that ticks every 0 s at its top level",
         [](LibraryData& l) { l.talents->at(0)->maxLevel = 5; },
         {"talents[0].modules[0].startValue1: ATTACK_AURA ticks every 0 seconds at level 5"}},
        {"a step without its skip condition",
         [](LibraryData& l) { Step(l, 0).skipCondition.reset(); },
         {"tutorials[0].steps[0].skipCondition: is missing; tutorials and their steps need both conditions"}},
        {"a highlight without a path",
         [](LibraryData& l) { Step(l, 0).stringParameters->clear(); },
         {"tutorials[0].steps[0].stringParameters: HIGHLIGHT needs 1, has 0"}},
        {"a reward without its loot",
         [](LibraryData& l) { Step(l, 1).lootList.reset(); },
         {"tutorials[0].steps[1].lootList: is null; REWARD_POPUP gives its items"}},
        {"a nested condition with too few parameters",
         [](LibraryData& l) { Step(l, 1).condition->conditions->at(0)->parameters->pop_back(); },
         {"tutorials[0].steps[1].condition.conditions[0].parameters: RUN_NUM needs 2, has 1"}},
        {"a completed tutorial that names nothing",
         [](LibraryData& l) { (*Step(l, 1).condition->conditions->at(1)->parameters)[0] = 8; },
         {"tutorials[0].steps[1].condition.conditions[1].parameters[0]: names no tutorial 8"}},
        {"an offer's product that names nothing",
         [](LibraryData& l) { l.shopItems->at(0)->skuId = 5; },
         {"shopItems[0].skuId: names no product 5"}},
        {"a shown pack without a product",
         [](LibraryData& l) { l.shopItems->at(1)->count = 1; },
         {"shopItems[1].skuId: is -1, but a shown START_PACK needs its product"}},
        {"too few offer parameters",
         [](LibraryData& l) { l.shopItems->at(1)->parameters->pop_back(); },
         {"shopItems[1].parameters: START_PACK needs 4, has 3"}},
        {"a fixed choice that names nothing",
         [](LibraryData& l) { l.fixedUpgrades->at(0)->upgrades->at(0) = 9; },
         {"fixedUpgrades[0].upgrades[0]: names no upgrade 9"}},
        {"an item's content that names nothing",
         [](LibraryData& l) { l.items->at(0)->contentId = 5; },
         {"items[0].contentId: names no WEAPON content 5"}},
        {"an empty room that names nothing",
         [](LibraryData& l) { l.globals->emptyRoom = 0; },
         {"globals.emptyRoom: names no room 0"}},
        {"every finding, in document order",
         [](LibraryData& l) {
             // The changes are made in a different order from the expected findings, colorTypes
             // before globals and rage, so the result can't simply echo the order of the edits.
             l.colorTypes.reset();
             // The document has only room 1, so 3 resolves to nothing.
             l.globals->emptyRoom = 3;
             // A single record that is gone is called missing, while a list that is gone, like
             // colorTypes, is called null.
             l.rage.reset();
         },
         {"globals.emptyRoom: names no room 3", "rage: is missing", "colorTypes: is null"}},
    };
    // Parsed once and const, so no case can alter the starting point of the next.
    const LibraryData complete = ReadLibraryDocument<LibraryData>(COMPLETE);
    for (const Case& c : cases) {
        // A fresh copy for every case. The expected lists hold only if no earlier change is still
        // there, so the cases could be put in another order without touching them.
        LibraryData library = complete;
        c.change(library);
        // EXPECT, not ASSERT: a case that fails does not keep the later ones from running.
        EXPECT_EQ(Findings(library), c.findings) << c.what;
    }
}

// In a default-made library the lists are there but empty, which is why none is reported as null,
// unlike npcs in the table after its reset. An empty list is mostly accepted; drops is not,
// because drops 1, 2 and 3 have to exist by their ids.
TEST(LibraryCheckTest, AnEmptyLibraryIsMissingItsSingleRecordsAndGroups) {
    // What would lie inside a missing record is not reported again: "ab: is missing" stands alone,
    // without the finding about group 1 that an existing ab with no such group gives. The lines
    // follow the document, so the drops stand between boost and ab.
    const std::vector<std::string> expected = {"globals: is missing",
                                               "player: is missing",
                                               "boost: is missing",
                                               "drops: has no drop 1 (the gold-and-experience orb)",
                                               "drops: has no drop 2 (the heart)",
                                               "drops: has no drop 3 (the item drop)",
                                               "ab: is missing",
                                               "rage: is missing"};
    EXPECT_EQ(Findings(LibraryData{}), expected);
}

// Goes to CheckLocalization directly, as a string table is a document of its own and not part of
// LibraryData.
TEST(LibraryCheckTest, StringTableEntriesThatCanNeverBeFound) {
    // The null entry still takes up index 1, so the repeated "abc" is reported as strs[2]. Of two
    // entries with one hash it is the later that is reported, since the earlier one is found in
    // its place. A key that is present is hashed and compared with the stored number; the last
    // entry has none, so there is nothing to compare its 5 with.
    const auto table = ReadLibraryDocument<LibLocalization>(
        R"({"strs": [{"key": "abc", "hash": 1099313834, "str": "fine"}, null,
                     {"key": "abc", "hash": 1099313834, "str": "shadowed"},
                     {"key": "", "hash": 7, "str": "wrong hash"},
                     {"hash": 5, "str": "no key, taken at its word"}]})");
    // The same conversion as in Findings, which takes only a LibraryData.
    std::vector<std::string> lines;
    for (const LibraryFinding& finding : CheckLocalization(table)) lines.push_back(finding.ToString());
    const std::vector<std::string> expected = {
        "strs[1]: is null",
        "strs[2]: has the hash 1099313834 of an earlier entry, so it is never found",
        "strs[3].hash: is 7, but the key \"\" hashes to 371857150",
    };
    // Three lines for five entries: the first and the last have to stay silent, and comparing the
    // whole list checks that as well.
    EXPECT_EQ(lines, expected);
}
