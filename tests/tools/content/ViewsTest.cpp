// The views of content/views/: the starter looks compile into one index that names only models
// that exist, and a look's mistakes are refused at their file and line.
#include "ContentFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace content {
namespace {

// Model and clip names are looked up among the compiled documents in memory, by the same paths the
// assets are filed under.
TEST(ViewsTest, EveryStarterLookCompilesIntoTheIndexWithModelsThatExist) {
    ContentFolder content;
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    // Stops the test here on a failed compile, since at() below throws when a key is absent.
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    const auto index = nlohmann::json::parse(documents.assets.files.at("Views/views.json"));
    std::set<std::string> levels;
    for (const auto& view : index.at("views")) {
        const std::string kind = view.at("kind");
        // Expects rather than asserts, so one run reports each missing model and not just the
        // first.
        auto exists = [&](const std::string& model) {
            EXPECT_TRUE(documents.assets.files.contains("Models/" + model + ".json")) << model;
        };
        // A level names lists of walls and decor plus a door, and the door needs clips besides its
        // model. The other kinds are checked for one model each.
        if (kind == "level") {
            levels.insert(view.at("name").get<std::string>());
            EXPECT_EQ(view.at("floor").at("grout").size(), 4u) << "colours are written as [r, g, b, a]";
            for (const auto& model : view.at("walls")) exists(model);
            for (const auto& model : view.at("decor")) exists(model);
            exists(view.at("door"));
            EXPECT_TRUE(
                documents.assets.files.contains("Clips/" + view.at("door").get<std::string>() + ".json"))
                << "a door opens by its clips";
        } else {
            exists(view.at("model"));
        }
    }
    // Each dungeon's prefab names a look of its own kind: its rooms can be drawn.
    std::set<std::string> prefabs;
    for (const auto& dungeon : documents.library.at("dungeons"))
        prefabs.insert(dungeon.at("prefab").get<std::string>());
    // Equality works both ways: a dungeon whose prefab has no level look fails, and so does a
    // level look that no dungeon uses. Dungeons may share a look, because sets drop duplicates.
    EXPECT_EQ(levels, prefabs);
}

// Adds nothing of its own; it gives the cases below a suite name and their parameter type.
class ViewRefusalTest : public ::testing::TestWithParam<ChangeRefusal> {};

TEST_P(ViewRefusalTest, NamesTheFileLineAndReason) {
    ExpectRefused(GetParam());
}

// Each case breaks one starter look by a single replacement: the case's name, the file, the old
// text, the new text, a piece of the line to be blamed, and the reason. WaterWithoutFoam deletes
// the foam entry, so it is the remaining "water = " that marks the line. AKeyNoViewHas adds a
// second line, and the blame belongs to that one, not to the kind above it. The old text is quoted
// from the starter files, so rewording those lines there means updating it here.
INSTANTIATE_TEST_SUITE_P(
    Looks, ViewRefusalTest,
    ::testing::Values(ChangeRefusal{"WallModelMissing", "views/Crypt.toml", R"("WallMossy"])",
                                    R"("WallMossi"])", "WallMossi", "there is no model named 'WallMossi'"},
                      ChangeRefusal{"BulletModelMissing", "views/BulletSpit.toml", R"(model = "BulletSpit")",
                                    R"(model = "BulletSpat")", "BulletSpat",
                                    "there is no model named 'BulletSpat'"},
                      ChangeRefusal{"UnknownKind", "views/Angel.toml", R"(kind = "npc")", R"(kind = "ghost")",
                                    "ghost", "kind 'ghost' is none of"},
                      ChangeRefusal{"WaterWithoutFoam", "views/EmberHalls.toml", R"(, foam = "#d86a20")", "",
                                    "water = ", "`foam` is missing"},
                      ChangeRefusal{"AKeyNoViewHas", "views/DropOrb.toml", R"(kind = "drop")",
                                    "kind = \"drop\"\nshine = true", "shine", "unknown key 'shine'"},
                      ChangeRefusal{"NoWalls", "views/Crypt.toml", R"(["Wall", "WallCracked", "WallMossy"])",
                                    "[]", "walls =", "needs at least one model"}),
    RefusalName);

}  // namespace
}  // namespace content
