// Damaged configurations: each one is refused at start with a clear message that leaves the save
// file alone, or it starts a game that the bot can play in.

#include "engine/core/Files.h"
#include "profile/save/SaveFile.h"
#include "reliability/Harness.h"

#include <gtest/gtest.h>

namespace reliability {
namespace {

const std::filesystem::path RESOURCES = ResourceFolder();
constexpr const char* LIBRARY = "library.json";

/// A copy of the compiled resources, whose configuration each case replaces.
void CopyResources(const std::filesystem::path& folder) {
    std::filesystem::copy(RESOURCES, folder, std::filesystem::copy_options::recursive);
}

TEST(ConfigMutationTest, EveryDamagedConfigurationIsRefusedClearlyOrPlays) {
    const std::string original = engine::Files::ReadAll(RESOURCES / LIBRARY).value_or("");
    ASSERT_FALSE(original.empty());
    const nlohmann::json parsed = nlohmann::json::parse(original);
    Folder resources("damaged-config");
    CopyResources(resources.path());
    const std::string save = "a save the refusal must not touch";

    std::mt19937_64 random(1229);
    const int cases = Cases(60);
    int refused = 0;
    for (int i = 0; i < cases; ++i) {
        std::string what;
        std::string damaged;
        if (random() % 5 == 0) {
            damaged = MutateBytes(original, random, &what);
        } else {
            nlohmann::json document = parsed;
            MutateJson(document, random, &what);
            damaged = document.dump();
        }
        SCOPED_TRACE("case " + std::to_string(i) + ": " + what);
        ASSERT_TRUE(engine::Files::WriteAll(resources.path() / LIBRARY, damaged));
        Folder data("config-data");
        ASSERT_TRUE(engine::Files::WriteAll(data.path() / SaveFile::FILE_NAME, save));
        try {
            Game game(data.path(), resources.path(), static_cast<std::uint64_t>(i));
            // It started: the save was not one, so a new profile plays the first launch.
            std::string failure;
            EXPECT_TRUE(game.Play("wait 1", &failure)) << failure;
            EXPECT_TRUE(game.Play("bot 12", &failure)) << failure;
        } catch (const StartupError& error) {
            ++refused;
            EXPECT_NE(std::string(error.what()).find("configuration"), std::string::npos) << error.what();
            EXPECT_EQ(engine::Files::ReadAll(data.path() / SaveFile::FILE_NAME), save);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the game stopped: " << error.what();
        }
        if (HasFailure()) break;
    }
    RecordProperty("cases", cases);
    RecordProperty("refused", refused);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, cases);
}

}  // namespace
}  // namespace reliability
