#include "ContentFolder.h"

#include "engine/core/Resources.h"
#include "library/LibraryCheck.h"
#include "library/LibraryManager.h"
#include "library/StringHash.h"
#include "library/SystemLanguage.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(CompilerTest, StarterContentCompilesLoadsAndPassesTheCheck) {
    ContentFolder content;
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::string error;
    ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;

    engine::Resources resources(content.resources());
    LibraryData library = LibraryManager::Load(resources);
    EXPECT_TRUE(CheckLibrary(library).empty());
    ASSERT_TRUE(library.player && library.globals && library.boost && library.rage && library.ab);
    const LibDungeon* crypt = library.GetDungeon(1);
    ASSERT_TRUE(crypt && crypt->floors);
    EXPECT_EQ(crypt->floors->size(), 3u);
    for (int id : {1, 2, 3}) EXPECT_TRUE(library.GetDrop(id)) << "drop " << id;
    EXPECT_TRUE(library.GetAbGroup(1));
    const LibItem* axe = library.GetItem(library.player->defWeapon);
    ASSERT_TRUE(axe);
    EXPECT_EQ(axe->title, StringHash("str_item_rusty_axe"));

    LibLanguages languages = LibraryManager::LoadLanguages(resources);
    EXPECT_TRUE(languages.Offers(static_cast<int>(SystemLanguage::English)));
    LibLocalization english =
        LibraryManager::LoadLocalization(resources, static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(english.GetString("str_lv"), "Lv. {0}");
    EXPECT_EQ(english.GetString(axe->title), "Rusty Axe");
}

TEST(CompilerTest, WritingLeavesNoTableOfALanguageThatWasRemoved) {
    ContentFolder content;
    std::filesystem::create_directories(content.resources() / "Localization");
    std::ofstream(content.resources() / "Localization/French.json") << R"({"strs": []})";
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::string error;
    ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(content.resources() / "Localization/French.json"));
    EXPECT_TRUE(std::filesystem::exists(content.resources() / "Localization/English.json"));
}

TEST(CompilerTest, FormulasAndNamedParametersBecomeTheTablesTheGameReads) {
    ContentFolder content;
    Diagnostics diagnostics;
    Json library = content.Compile(diagnostics).library;
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();

    // Experience for every level below the cap; entry 0 is never read.
    const Json& exps = library["player"]["levelExps"];
    ASSERT_EQ(exps.size(), 20u);
    EXPECT_EQ(exps[0], 0);
    EXPECT_EQ(exps[1], 30);  // round(30 + 18 * 0 ^ 1.35)
    EXPECT_EQ(exps[2], 48);

    // Base price, then a price per level below the highest colour's cap (BLUE, 30).
    const Json& axe = library["items"][0];
    ASSERT_EQ(axe["name"], "rusty_axe");
    ASSERT_EQ(axe["levelCosts"].size(), 30u);
    EXPECT_EQ(axe["levelCosts"][0], Json({{"gold", 100}, {"scroll", 2}}));
    EXPECT_EQ(axe["levelCosts"][2],
              Json({{"gold", 66}, {"scroll", 1}}));  // round(25 * 2 ^ 1.4), 1 + floor(2 / 3)

    // The spitter's volley, laid out by position, with the bullet named by its id.
    const Json& attack = library["enemies"][2]["logics"][1];
    EXPECT_EQ(attack["type"], 3);
    EXPECT_EQ(attack["parameters"], Json::parse("[0.5, 1.4, 2, 1, 0, 0.0, 1, 18.0, 3, 0.0, 240.0]"));

    // A group that inherits has every coefficient of its base, with its own in their place.
    const Json& groups = library["ab"]["groups"];
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1]["coefs"].size(), groups[0]["coefs"].size());
    constexpr int PLAYER_MOVE_SPEED = 5;
    EXPECT_EQ(groups[1]["coefs"][PLAYER_MOVE_SPEED], Json({{"type", PLAYER_MOVE_SPEED}, {"def", 1.1}}));
    EXPECT_EQ(groups[0]["coefs"][PLAYER_MOVE_SPEED], Json({{"type", PLAYER_MOVE_SPEED}, {"def", 1.0}}));

    // One roll description expanded for every floor.
    const Json& equipment = library["dungeons"][0]["lootGroups"][0]["floors"];
    ASSERT_EQ(equipment.size(), 3u);
    EXPECT_DOUBLE_EQ(equipment[2]["chance"].get<double>(), 0.35);
}

TEST(CompilerTest, IdsStayWhenContentIsAddedOrMoved) {
    ContentFolder content;
    Diagnostics before;
    Json first = content.Compile(before).library;
    ASSERT_FALSE(before.HasErrors()) << before.Report();

    // A new enemy whose name sorts first, in a new file, and the old enemies moved to another file.
    content.Write("enemies/aardvarks.toml", "[enemy.aardvark]\nid = 6\nprefab = \"Aardvark\"\nhealth = 10\n");
    std::filesystem::rename(content.File("enemies/crypt.toml"), content.File("enemies/zz_crypt.toml"));
    Diagnostics after;
    Json second = content.Compile(after).library;
    ASSERT_FALSE(after.HasErrors()) << after.Report();

    ASSERT_EQ(second["enemies"].size(), first["enemies"].size() + 1);
    for (const Json& enemy : first["enemies"]) {
        auto same = std::find_if(second["enemies"].begin(), second["enemies"].end(),
                                 [&](const Json& other) { return other["name"] == enemy["name"]; });
        ASSERT_NE(same, second["enemies"].end());
        EXPECT_EQ((*same)["id"], enemy["id"]) << enemy["name"];
    }
    EXPECT_EQ(second["rooms"], first["rooms"]);  // maps name enemies, so their cells hold the same ids
}

struct Refusal {
    const char* name;
    const char* file;
    std::vector<std::pair<std::string, std::string>> changes;  // replace first with second
    const char* lineText;  // the mistake is on the line holding this; empty: the file as a whole
    const char* reason;
    int lineOffset = 0;  // from the line of lineText

    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class RefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, NamesTheFileTheLineAndTheReason) {
    const Refusal& refusal = GetParam();
    ContentFolder content;
    // A mistake in the English table is shown with English alone: every other table holds
    // English's keys, so it would be reported once more for each of them.
    if (std::string_view(refusal.file) == "texts/English.toml")
        content.Write("texts/languages.toml", "[[language]]\nlanguage = \"English\"\n");
    for (const auto& [from, to] : refusal.changes) content.Replace(refusal.file, from, to);
    Diagnostics diagnostics;
    content.Compile(diagnostics);
    int line = *refusal.lineText ? content.LineOf(refusal.file, refusal.lineText) + refusal.lineOffset : 0;
    ExpectOnlyMistake(diagnostics, content, refusal.file, line, refusal.reason);
}

// Two keys, and two sprite names, that share a string hash.
const char* COLLIDING_KEYS[] = {"str_laaktsy", "str_wvklbgb"};
const char* COLLIDING_SPRITES[] = {"icon_mdczhow", "icon_dlfmyrl"};

TEST(RefusalTest, CollidingNamesReallyCollide) {
    EXPECT_EQ(StringHash(COLLIDING_KEYS[0]), StringHash(COLLIDING_KEYS[1]));
    EXPECT_EQ(StringHash(COLLIDING_SPRITES[0]), StringHash(COLLIDING_SPRITES[1]));
}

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
                "items/weapons.toml",
                {{"icon = \"item_rusty_axe\"", "icon = \"icon_mdczhow\""},
                 {"icon = \"item_bone_cleaver\"", "icon = \"icon_dlfmyrl\""}},
                "icon_dlfmyrl",
                "sprite name 'icon_dlfmyrl' has the same hash as 'icon_mdczhow'"},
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
                {{", { count = 3, chance = 0.6 }]", "]"}},
                "{ count = 2, chance = 0.5 }]",
                "`floors` has 2 entries; the dungeon has 3 floors"},
        Refusal{"BehaviourParameterMissing",
                "enemies/crypt.toml",
                {{"count = 2\ndistance = 1.8", "distance = 1.8"}},
                "type = \"SPAWN\"",
                "behaviour 3: `count` is missing",
                -1},  // at the [[...behaviours]] line
        // What only the game's check of the compiled library finds, told at the entry it came from.
        Refusal{"FailedCheck",
                "enemies/bullets.toml",
                {{"interval = 1", "interval = 0"}},
                "[bullet.poison_puddle]",
                "the game's check: bullets[2].effectParameters"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
}  // namespace content
