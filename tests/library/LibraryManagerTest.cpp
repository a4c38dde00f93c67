/*
 * Checks that documents on disk reach the library's records, that language numbers lead to the
 * right table, and that malformed or unreadable files end in an error. Each test gets its own
 * temporary folder, and its loads go through a Resources object rooted there. A file that a test
 * doesn't write counts as a missing resource, so the writing has to come before the load.
 */
#include "library/LibraryManager.h"

#include "engine/core/Resources.h"
#include "library/LibraryError.h"
#include "library/SystemLanguage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class LibraryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("cinderdeep-library-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed can leave its folder behind, and process ids come round again;
        // stale files would break a test that counts on a missing resource.
        fs::remove_all(folder);
        fs::create_directories(folder / "Localization");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // a load on the next line sees the whole text.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    engine::Resources Resources() const { return engine::Resources(folder); }

    fs::path folder;
};

TEST_F(LibraryManagerTest, MissingResourcesGiveEmptyRoots) {
    const LibraryData library = LibraryManager::Load(Resources());
    EXPECT_TRUE(library.rooms && library.rooms->empty());
    EXPECT_FALSE(library.globals.has_value());
    EXPECT_TRUE(LibraryManager::LoadLanguages(Resources()).languages->empty());
    EXPECT_TRUE(LibraryManager::LoadLocalization(Resources(), 10).strs->empty());
}

TEST_F(LibraryManagerTest, LoadsEachDocumentFromItsResource) {
    Write("library.json", R"({"globals": {"startGold": 7}})");
    Write("Localization/languages.json", R"({"languages": [{"language": 10}, {"language": 30}]})");
    Write("Localization/Russian.json", R"({"strs": [{"hash": 1, "str": "Да"}]})");
    Write("Localization/Hungarian.json", R"({"strs": [{"hash": 1, "str": "Igen"}]})");

    EXPECT_EQ(LibraryManager::Load(Resources()).globals->startGold, 7);
    const LibLanguages languages = LibraryManager::LoadLanguages(Resources());
    EXPECT_TRUE(languages.Offers(30));
    EXPECT_FALSE(languages.Offers(18));
    EXPECT_EQ(LibraryManager::LoadLocalization(Resources(), 30).GetString(1), "Да");
    // Table 18 loads although languages.json offers only 10 and 30: loading a table doesn't
    // consult the offered list.
    EXPECT_EQ(LibraryManager::LoadLocalization(Resources(), 18).GetString(1), "Igen");
}

TEST_F(LibraryManagerTest, TableResourcesAreNamedAfterTheLanguage) {
    EXPECT_EQ(LibraryManager::LocalizationResource(10), "Localization/English.json");
    EXPECT_EQ(LibraryManager::LocalizationResource(18), "Localization/Hungarian.json");
    EXPECT_EQ(LibraryManager::LocalizationResource(31), "Localization/SerboCroatian.json");
    EXPECT_EQ(LibraryManager::LocalizationResource(42), "Localization/Unknown.json");
    // A number without a member becomes the file name itself, sign included, while 42 has a member
    // called Unknown.
    EXPECT_EQ(LibraryManager::LocalizationResource(99), "Localization/99.json");
    EXPECT_EQ(LibraryManager::LocalizationResource(-1), "Localization/-1.json");
    EXPECT_EQ(std::size(SystemLanguageMembers), 43u);
}

TEST_F(LibraryManagerTest, AMalformedDocumentNamesItsResourceAndPlace) {
    Write("library.json", "{\"enemies\": [{}, {\"logics\": [{\"type\": \"ATTAK\"}]}]}");
    // The comma after 1 is missing, which shows only at "str", on the second line because of the
    // newline before the object. The place stays at hash, the last member begun.
    Write("Localization/English.json", "{\"strs\": [\n{\"hash\": 1 \"str\": \"x\"}]}");
    try {
        LibraryManager::Load(Resources());
        FAIL() << "a malformed library loaded";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.resource(), "library.json");
        EXPECT_STREQ(error.what(),
                     "library.json: enemies[1].logics[0].type: EnemyLogicType has no member \"ATTAK\"");
    }
    try {
        LibraryManager::LoadLocalization(Resources(), 10);
        FAIL() << "a malformed table loaded";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.resource(), "Localization/English.json");
        EXPECT_EQ(error.place(), "strs[0].hash");
        EXPECT_NE(error.reason().find("line 2"), std::string::npos) << error.what();
    }
}

TEST_F(LibraryManagerTest, AnUnreadableResourceIsAnErrorNotAnEmptyLibrary) {
    // Permission bits don't stop root from reading, so the load would succeed there and the test
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("library.json", "{}");
    fs::permissions(folder / "library.json", fs::perms::none);
    EXPECT_THROW(LibraryManager::Load(Resources()), LibraryError);
}
