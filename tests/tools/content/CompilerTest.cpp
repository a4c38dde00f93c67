/*
 * Compiles private copies of the starter content and checks both sides of the compiler: what sound
 * content turns into, and which single mistake broken content is refused with. A ContentFolder
 * provides the copy, and its Compile fills a Diagnostics and returns Documents, which are then
 * inspected as JSON or written out and loaded again through LibraryManager. Where output is
 * inspected, the diagnostics are asserted free of errors first, so a failed compile shows its
 * report instead of a puzzling lookup failure. Refusals are a table of records, and one
 * parameterised test applies each to a fresh copy.
 */
#include "ContentFolder.h"

#include "engine/core/Resources.h"
#include "library/LibraryCheck.h"
#include "library/LibraryManager.h"
#include "library/StringHash.h"
#include "library/SystemLanguage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace content {
namespace {

// Goes the whole way round: content to documents, documents to files, and files back into the
// LibraryData that the game's check accepts. A disagreement between writer and loader shows up
// here even when the JSON looks right.
TEST(CompilerTest, StarterContentCompilesLoadsAndPassesTheCheck) {
    ContentFolder content;
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::string error;
    ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;

    // Reads from the folder that Write has just filled, so this must come after it.
    engine::Resources resources(content.resources());
    LibraryData library = LibraryManager::Load(resources);
    EXPECT_TRUE(CheckLibrary(library).empty());
    // Fatal, unlike the checks around it, because `player` is dereferenced below to find the
    // default weapon.
    ASSERT_TRUE(library.player && library.globals && library.boost && library.rage && library.ab);
    const LibDungeon* crypt = library.GetDungeon(1);
    ASSERT_TRUE(crypt && crypt->floors);
    EXPECT_EQ(crypt->floors->size(), 10u);
    for (int id : {1, 2, 3}) EXPECT_TRUE(library.GetDrop(id)) << "drop " << id;
    EXPECT_TRUE(library.GetAbGroup(1));
    // Follows an id from one table to another: the player's `defWeapon` must name an item that
    // exists, or there is no title to check.
    const LibItem* axe = library.GetItem(library.player->defWeapon);
    ASSERT_TRUE(axe);
    // An item carries the hash of its text key, neither the key nor the text.
    EXPECT_EQ(axe->title, StringHash("str_item_rusty_axe"));

    LibLanguages languages = LibraryManager::LoadLanguages(resources);
    EXPECT_TRUE(languages.Offers(static_cast<int>(SystemLanguage::English)));
    LibLocalization english =
        LibraryManager::LoadLocalization(resources, static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(english.GetString("str_lv"), "Lv. {0}");
    // Looks up by the stored hash where the line above used the key. This ties the two outputs
    // together: the hash in the library must find its text in the localization, which is loaded
    // separately.
    EXPECT_EQ(english.GetString(axe->title), "Rusty Axe");
}

TEST(CompilerTest, WritingLeavesNoTableOfALanguageThatWasRemoved) {
    ContentFolder content;
    // ContentFolder creates only the content copy, not the resources folder. Without this line the
    // stream below could not open its file, and the test would pass without a stale table ever
    // having existed.
    std::filesystem::create_directories(content.resources() / "Localization");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before Write runs.
    std::ofstream(content.resources() / "Localization/French.json") << R"({"strs": []})";
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::string error;
    ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(content.resources() / "Localization/French.json"));
    // Guards against the opposite error: a Write that emptied the folder and wrote no tables would
    // satisfy the line above.
    EXPECT_TRUE(std::filesystem::exists(content.resources() / "Localization/English.json"));
}

// The expected values are worked out from formulas and records in the starter content, so a change
// of balance there has to be carried over to these lines.
TEST(CompilerTest, FormulasAndNamedParametersBecomeTheTablesTheGameReads) {
    ContentFolder content;
    Diagnostics diagnostics;
    Json library = content.Compile(diagnostics).library;
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();

    // Experience for every level below the cap; entry 0 is never read.
    const Json& exps = library["player"]["levelExps"];
    // The level itself is the index, which is why there is an entry 0 at all: 20 entries serve
    // levels 1 to 19.
    ASSERT_EQ(exps.size(), 20u);
    EXPECT_EQ(exps[0], 0);
    // The formula takes `level - 1`, so level 1 costs the bare 30 and level 2 costs 30 + 18 * 1 =
    // 48.
    EXPECT_EQ(exps[1], 30);  // round(30 + 18 * 0 ^ 1.35)
    EXPECT_EQ(exps[2], 48);

    // Base price, then a price per level below the highest colour's cap (YELLOW, 50).
    const Json& axe = library["items"][0];
    // The item is picked by position, so its name is confirmed before its prices are compared. If
    // another item came first, this would say so.
    ASSERT_EQ(axe["name"], "rusty_axe");
    // Entry 0 is the base price and entries 1 to 49 are the prices per level, which makes 50.
    ASSERT_EQ(axe["levelCosts"].size(), 50u);
    EXPECT_EQ(axe["levelCosts"][0], Json({{"gold", 100}, {"scroll", 2}}));
    EXPECT_EQ(axe["levelCosts"][2],
              Json({{"gold", 66}, {"scroll", 1}}));  // round(25 * 2 ^ 1.4), 1 + floor(2 / 3)

    // The spitter's volley, laid out by position, with the bullet named by its id.
    const Json& attack = library["enemies"][2]["logics"][1];
    // The behaviour's type is stored as a number, and its parameters as a bare list in which the
    // position alone gives a value its meaning. Changing the order on one side breaks the reading
    // on the other.
    EXPECT_EQ(attack["type"], 3);
    EXPECT_EQ(attack["parameters"], Json::parse("[0.5, 1.4, 2, 1, 0, 0.0, 1, 18.0, 3, 0.0, 240.0]"));

    // A group that inherits has every coefficient of its base, with its own in their place.
    const Json& groups = library["ab"]["groups"];
    ASSERT_EQ(groups.size(), 3u);
    // Equal sizes show that the inherited coefficients were copied in; a group holding only its
    // own changes would be shorter.
    EXPECT_EQ(groups[1]["coefs"].size(), groups[0]["coefs"].size());
    // Serves both as the index into `coefs` and as the expected `type`, so the checks below also
    // prove that a coefficient stands at the position of its type.
    constexpr int PLAYER_MOVE_SPEED = 5;
    EXPECT_EQ(groups[1]["coefs"][PLAYER_MOVE_SPEED], Json({{"type", PLAYER_MOVE_SPEED}, {"def", 1.1}}));
    // The base must keep its own 1.0: overriding the value in the inheriting group may not write
    // through to it.
    EXPECT_EQ(groups[0]["coefs"][PLAYER_MOVE_SPEED], Json({{"type", PLAYER_MOVE_SPEED}, {"def", 1.0}}));

    // One roll description expanded for every floor.
    const Json& equipment = library["dungeons"][0]["lootGroups"][0]["floors"];
    // Floors count from 0 here, so the last of the ten has index 9, where 0.15 + 0.05 * 9 arrives
    // at the cap of 0.6.
    ASSERT_EQ(equipment.size(), 10u);
    EXPECT_DOUBLE_EQ(equipment[2]["chance"].get<double>(), 0.25);  // min(0.15 + 0.05 * 2, 0.6)
    EXPECT_DOUBLE_EQ(equipment[9]["chance"].get<double>(), 0.6);
}

// Compiles the same folder twice, before and after a change that shifts file order and name order,
// and compares the two libraries. Ids that depended on either order would differ.
TEST(CompilerTest, IdsStayWhenContentIsAddedOrMoved) {
    ContentFolder content;
    Diagnostics before;
    Json first = content.Compile(before).library;
    ASSERT_FALSE(before.HasErrors()) << before.Report();

    // A new enemy whose name sorts first, in a new file, and the old enemies moved to another file.
    content.Write("enemies/aardvarks.toml", "[enemy.aardvark]\nid = 200\nprefab = \"Slime\"\nhealth = 10\n");
    // Only the file name changes. The records inside keep their names and ids, so the enemies must
    // come out as they were.
    std::filesystem::rename(content.File("enemies/crypt.toml"), content.File("enemies/zz_crypt.toml"));
    Diagnostics after;
    Json second = content.Compile(after).library;
    ASSERT_FALSE(after.HasErrors()) << after.Report();

    // Exactly one more: the move neither drops an enemy nor lists one twice.
    ASSERT_EQ(second["enemies"].size(), first["enemies"].size() + 1);
    // Walks the first library, since the second also holds the added enemy. Enemies are matched by
    // name because their positions may have shifted.
    for (const Json& enemy : first["enemies"]) {
        auto same = std::find_if(second["enemies"].begin(), second["enemies"].end(),
                                 [&](const Json& other) { return other["name"] == enemy["name"]; });
        // Fatal, because the iterator is dereferenced on the next line.
        ASSERT_NE(same, second["enemies"].end());
        EXPECT_EQ((*same)["id"], enemy["id"]) << enemy["name"];
    }
    EXPECT_EQ(second["rooms"], first["rooms"]);  // maps name enemies, so their cells hold the same ids
}

// What a player reads must be what the upgrade does: each value of each module stands in the
// description, as a percentage (a share below 1: "15 %", or "0.5" for seconds) or as a number.
TEST(CompilerTest, UpgradeDescriptionsStateTheirNumbers) {
    ContentFolder content;
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::map<int, std::string> texts;
    // The library refers to a description by hash, so the English texts are indexed the same way.
    // Two keys with one hash would overwrite each other here, but the compiler refuses such a pair
    // (see TextKeysWithOneHash).
    for (const TextEntry& entry : documents.texts.English()->entries)
        texts[StringHash(entry.key)] = entry.text;
    const Json& upgrades = documents.library["upgrades"];
    // A lower bound keeps the loop from passing merely because there was little or nothing to go
    // through.
    ASSERT_GE(upgrades.size(), 45u);
    for (const Json& upgrade : upgrades) {
        // A hash without a text yields an empty string, which states no number, so the upgrade
        // fails below for any value that is not 0.
        const std::string& description = texts[upgrade["description"].get<int>()];
        for (const Json& module : upgrade["modules"])
            for (const char* member : {"value1", "value2", "value3"}) {
                // The sign is dropped because a text words a reduction without it: -0.15 is looked
                // for as "15 %". A member the module lacks counts as 0 and is skipped.
                double value = std::abs(module.value(member, 0.0));
                if (value == 0) continue;
                std::vector<std::string> ways;
                // A value below 1 may be stated in either way: 0.5 passes as "50 %" or as "0.5".
                // From 1 upwards only the plain number is accepted, so 1.5 must appear as "1.5".
                if (value < 1) ways.push_back(fmt::format("{} %", std::lround(value * 100)));
                ways.push_back(fmt::format("{}", value));
                bool stated = std::any_of(ways.begin(), ways.end(), [&](const std::string& way) {
                    return description.find(way) != std::string::npos;
                });
                // Not fatal, so one run lists every number left unstated. `ways` always holds at
                // least the plain number, so `front` is valid; for a share below 1 it is the
                // percentage.
                EXPECT_TRUE(stated) << upgrade["name"] << ": \"" << description << "\" does not state "
                                    << ways.front();
            }
    }
}

// One way to break the starter content, with the mistake it must cause. Cases fill the members by
// position, so a new member belongs at the end with a default, or the existing cases shift.
struct Refusal {
    const char* name;
    const char* file;
    // Applied in order, each to the first match in `file` as the earlier ones left it.
    std::vector<std::pair<std::string, std::string>> changes;  // replace first with second
    // Searched for after the changes and matched to the first line that holds it, so it must be
    // text that occurs on no earlier line.
    const char* lineText;  // the mistake is on the line holding this; empty: the file as a whole
    const char* reason;
    // For a mistake reported on a line with no distinctive text, such as a table header that is
    // repeated in the file: -1 means the line above `lineText`.
    int lineOffset = 0;  // from the line of lineText
    // Made before the changes: files copied ({from, to}), removed, and changed elsewhere ({file, from, to}).
    std::vector<std::pair<std::string, std::string>> copies = {};
    std::vector<std::string> removals = {};
    // Edits to files other than the one blamed, as when a clip is renamed but the view that needs
    // it is at fault.
    std::vector<std::array<std::string, 3>> otherChanges = {};

    // Googletest calls this to print the parameter; without it a failure would show the record's
    // raw bytes.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

// Holds no state; it exists to carry the parameter type for TEST_P.
class RefusalTest : public testing::TestWithParam<Refusal> {};

// Prepares the files, compiles once and expects exactly one mistake, so a case also fails when its
// change sets off a second report.
TEST_P(RefusalTest, NamesTheFileTheLineAndTheReason) {
    const Refusal& refusal = GetParam();
    ContentFolder content;
    // A mistake in the English table is shown with English alone: every other table holds
    // English's keys, so it would be reported once more for each of them.
    if (std::string_view(refusal.file) == "texts/English.toml")
        content.Write("texts/languages.toml", "[[language]]\nlanguage = \"English\"\n");
    for (const auto& [from, to] : refusal.copies)
        std::filesystem::copy_file(content.File(from), content.File(to));
    for (const std::string& removed : refusal.removals) std::filesystem::remove(content.File(removed));
    for (const auto& [file, from, to] : refusal.otherChanges) content.Replace(file, from, to);
    // Replace fails the test if the text is not there, so a case whose starter content has been
    // reworded is noticed rather than silently changing nothing.
    for (const auto& [from, to] : refusal.changes) content.Replace(refusal.file, from, to);
    Diagnostics diagnostics;
    content.Compile(diagnostics);
    int line = *refusal.lineText ? content.LineOf(refusal.file, refusal.lineText) + refusal.lineOffset : 0;
    ExpectOnlyMistake(diagnostics, content, refusal.file, line, refusal.reason);
}

// Two keys, and two sprite names, that share a string hash.
const char* COLLIDING_KEYS[] = {"str_laaktsy", "str_wvklbgb"};
// The cases below spell these names out again in their file contents, file names and reasons, so
// both places must change together.
const char* COLLIDING_SPRITES[] = {"icon_mdczhow", "icon_dlfmyrl"};

// If StringHash changed, these pairs would stop colliding and the two hash cases below would fail
// with no mistake reported. This test points to the cause directly.
TEST(RefusalTest, CollidingNamesReallyCollide) {
    EXPECT_EQ(StringHash(COLLIDING_KEYS[0]), StringHash(COLLIDING_KEYS[1]));
    EXPECT_EQ(StringHash(COLLIDING_SPRITES[0]), StringHash(COLLIDING_SPRITES[1]));
}

// Rows and columns in the reasons count from 1: the 'x' in "....###..x." is in column 10. A
// mistake can surface away from the edit: in TwoHeroesInMap the added '@' becomes the first, and
// the map's own one further down is blamed. DoorWithoutItsClip lists "[idle_open." twice because
// one replacement changes one occurrence. FailedCheck depends on the content compiling without
// errors, since the game's check runs only then. The names passed to the last argument become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, RefusalTest,
    testing::Values(
        Refusal{"MissingTextKey",
                "items/weapons.toml",
                {{"title = \"str_item_rusty_axe\"", "title = \"str_item_rusty_ax\""}},
                "str_item_rusty_ax\"",
                "text key 'str_item_rusty_ax' is not in the English table"},
        Refusal{"TextKeysWithOneHash",
                "texts/English.toml",
                {{"str_yes = \"Yes\"", "str_yes = \"Yes\"\nstr_laaktsy = \"a\"\nstr_wvklbgb = \"b\""}},
                "str_wvklbgb",
                "key 'str_wvklbgb' has the same hash as 'str_laaktsy'"},
        Refusal{"SpriteNamesWithOneHash",
                "sprites/icon_mdczhow.svg",
                {},
                "",
                "sprite 'icon_mdczhow' has the same hash as 'icon_dlfmyrl'",
                0,
                {{"sprites/item_rusty_axe.svg", "sprites/icon_mdczhow.svg"},
                 {"sprites/item_bone_cleaver.svg", "sprites/icon_dlfmyrl.svg"}}},
        // Named and missing: a sprite, a model or view a record's prefab names, a door's clip, and
        // what the game asks for itself.
        Refusal{"MissingSprite",
                "items/weapons.toml",
                {{"icon = \"item_rusty_axe\"", "icon = \"item_rusty_ace\""}},
                "item_rusty_ace",
                "there is no sprite named 'item_rusty_ace' (sprites/item_rusty_ace.svg)"},
        Refusal{"MissingEnemyModel",
                "enemies/crypt.toml",
                {{"prefab = \"Bat\"", "prefab = \"Bats\""}},
                "\"Bats\"",
                "`prefab`: there is no model named 'Bats' (models/Bats.toml)"},
        Refusal{"MissingBulletView",
                "enemies/bullets.toml",
                {{"prefab = \"BulletSpit\"", "prefab = \"BulletSpat\""}},
                "BulletSpat",
                "`prefab`: there is no view named 'BulletSpat' (views/BulletSpat.toml)"},
        Refusal{"DoorWithoutItsClip",
                "views/Crypt.toml",
                {},
                "door = \"Door\"",
                "`door`: the model 'Door' has no clip 'idle_open' (clips/Door.toml)",
                0,
                {},
                {},
                {{"clips/Door.toml", "[idle_open]", "[idle_opened]"},
                 {"clips/Door.toml", "[idle_open.", "[idle_opened."},
                 {"clips/Door.toml", "[idle_open.", "[idle_opened."}}},
        Refusal{"MissingGameEffect",
                "effects/HealLeaves.toml",
                {},
                "",
                "the game asks for the effect 'HealLeaves', and no file makes it",
                0,
                {},
                {"effects/HealLeaves.toml"}},
        Refusal{"MissingGameSound",
                "sounds/PlayerStep.toml",
                {},
                "",
                "the game asks for the sound 'PlayerStep', and no file makes it",
                0,
                {},
                {"sounds/PlayerStep.toml"}},
        // Texts every language must be able to show as English does.
        Refusal{"GlyphTheFontLacks",
                "texts/English.toml",
                {{"str_yes = \"Yes\"", "str_yes = \"Yes \u6f22\""}},
                "str_yes",
                "'str_yes': the font has no glyph for U+6F22"},
        Refusal{"LanguageLacksAPlaceholder",
                "texts/German.toml",
                {{"str_lv = \"St. {0}\"", "str_lv = \"Stufe\""}},
                "str_lv =",
                "'str_lv' lacks {0}, which the English text has"},
        Refusal{"LanguageLacksAKey",
                "texts/German.toml",
                {{"str_lv = \"St. {0}\"\n", ""}},
                "",
                "the German table lacks key 'str_lv'"},
        Refusal{"LanguageWithoutItsTable",
                "texts/languages.toml",
                {},
                "language = \"Russian\"",
                "language Russian has no table Russian.toml",
                -1,  // its [[language]] line
                {},
                {"texts/Russian.toml"}},
        Refusal{"GameKeyMissing",
                "texts/English.toml",
                {{"str_miss = \"Miss\"\n", ""}},
                "",
                "the English table lacks 'str_miss'"},
        Refusal{"UnknownBulletName",
                "enemies/crypt.toml",
                {{"bullet = \"spit\"", "bullet = \"spat\""}},
                "bullet = \"spat\"",
                "there is no bullet named 'spat'"},
        Refusal{"UnknownEnemyInLegend",
                "rooms/crypt.toml",
                {{"s = { enemy = \"slime\" }", "s = { enemy = \"slimy\" }"}},
                "slimy",
                "there is no enemy named 'slimy'"},
        Refusal{"UnknownRoomInFloor",
                "dungeons/crypt.toml",
                {{"rooms = [\"crypt_throne\"]", "rooms = [\"crypt_thrones\"]"}},
                "crypt_thrones",
                "there is no room named 'crypt_thrones'"},
        Refusal{"UnknownSymbolInMap",
                "rooms/crypt.toml",
                {{"....###....", "....###..x."}},
                "....###..x.",
                "room 'crypt_first': 'x' in column 10 is neither a map symbol nor in the legend"},
        Refusal{"TwoHeroesInMap",
                "rooms/crypt.toml",
                {{"...s...s...", "...s...@..."}},
                ".....@.....",
                "room 'crypt_first': another hero start '@' in column 6; a map has exactly one (the first is "
                "in row 3)"},
        Refusal{"IdGivenTwice",
                "enemies/crypt.toml",
                {{"id = 2\nprefab = \"Bat\"", "id = 1\nprefab = \"Bat\""}},
                "[enemy.slime]",
                "enemy 'slime' has id 1, which enemy 'bat'"},
        Refusal{"MisspeltKey",
                "enemies/crypt.toml",
                {{"health = 60", "helth = 60"}},
                "helth",
                "enemy 'slime': unknown key 'helth'"},
        Refusal{"BadFormula",
                "rules/globals.toml",
                {{"levelExps = \"round(30 + 18 * (level - 1) ^ 1.35)\"", "levelExps = \"round(30 + lvl)\""}},
                "lvl",
                "unknown name 'lvl'"},
        Refusal{"LootWithoutEveryFloor",
                "dungeons/crypt.toml",
                {{"    { count = 4, chance = 0.8 },  # the tomb\n", ""}},
                "floors = [",
                "`floors` has 9 entries; the dungeon has 10 floors"},
        Refusal{"BehaviourParameterMissing",
                "enemies/crypt.toml",
                {{"count = 2\ndistance = 1.8", "distance = 1.8"}},
                "type = \"SPAWN\"",
                "behaviour 3: `count` is missing",
                -1},  // at the [[...behaviours]] line
        Refusal{"GuardedTeleport",
                "enemies/crypt.toml",
                {{"distance = 5\n",
                  "distance = 5\ncondition = { type = \"HEALTH\", compare = \"LESS\", ratio = 0.5 }\n"}},
                "ratio = 0.5 }",
                "a TELEPORT takes no condition but ALWAYS"},
        Refusal{"TeleportNeverAllowed",
                "enemies/crypt.toml",
                {{"distance = 5\n", "distance = 5\ncondition = { type = \"ALWAYS\", inverse = true }\n"}},
                "inverse = true }",
                "a TELEPORT takes no condition but ALWAYS"},
        // What only the game's check of the compiled library finds, told at the entry it came from.
        Refusal{"FailedCheck",
                "enemies/bullets.toml",
                {{"interval = 1", "interval = 0"}},
                "[bullet.poison_puddle]",
                "the game's check: bullets[2].effectParameters"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
}  // namespace content
