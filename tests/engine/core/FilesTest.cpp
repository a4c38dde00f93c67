/*
 * Runs the file helpers, the resource lookup and the preferences store against real files. Each
 * test works in a temporary folder of its own, made before it and removed after it, so no test
 * sees what another wrote. Failures are provoked for real, with a file size limit, a missing
 * folder, a symbolic link and damaged text.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folder.
        folder =
            fs::temp_directory_path() / ("cinderdeep-files-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FilesTest, WholeFileWriteReplacesAndReadsBack) {
    const fs::path file = folder / "save.bin";
    // The explicit length of 7 keeps the zero byte and what follows; as a plain C string the text
    // would end after "one".
    ASSERT_TRUE(Files::WriteAll(file, std::string("one\0two", 7)));
    ASSERT_TRUE(Files::WriteAll(file, "second"));
    EXPECT_EQ(Files::ReadAll(file).value(), "second");
    // The new content goes to this side file first, so none may be left after a successful write.
    EXPECT_FALSE(fs::exists(folder / "save.bin.tmp"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_TRUE(Files::Delete(file));  // nothing left to delete is no failure
    EXPECT_FALSE(Files::ReadAll(file));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    const fs::path file = folder / "save.bin";
    const std::string old(5000, 'a');
    ASSERT_TRUE(Files::WriteAll(file, old));

    // The disk fills up in the middle of the write: the process may grow no file past 1000 bytes.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Growing a file past the limit raises this signal, which by default ends the process;
    // ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without special rights.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = Files::WriteAll(file, std::string(8000, 'b'), &error);
    // The limit is lifted before the checks so that it touches nothing but the write under test.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("save.bin.tmp"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAll(file).value(), old);
    EXPECT_FALSE(fs::exists(folder / "save.bin.tmp"));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(Files::WriteAll(folder / "gone" / "save.bin", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, ReadIsBoundedAndCopiesAsideNeverOverwrite) {
    const fs::path file = folder / "temp.zuv";
    ASSERT_TRUE(Files::WriteAll(file, "damaged"));
    // The file has 7 bytes and the limit is 3: the read fails rather than return a cut-off part.
    EXPECT_FALSE(Files::ReadAll(file, nullptr, 3));
    EXPECT_EQ(Files::CopyAside(file, "temp.zuv.damaged").value(), folder / "temp.zuv.damaged");
    EXPECT_EQ(Files::CopyAside(file, "temp.zuv.damaged").value(), folder / "temp.zuv.damaged.1");
    EXPECT_EQ(Files::ReadAll(folder / "temp.zuv.damaged.1").value(), "damaged");
}

TEST_F(FilesTest, ResourcesNeverLeaveTheirFolder) {
    fs::create_directories(folder / "res" / "Localization");
    std::ofstream(folder / "res" / "Localization" / "English.json") << "{}";
    std::ofstream(folder / "secret.txt") << "outside";
    // The link's own path lies inside the folder, so it can be refused only by looking at where it
    // leads.
    fs::create_symlink(folder / "secret.txt", folder / "res" / "link.txt");
    const Resources resources(folder / "res");

    EXPECT_EQ(resources.Read("Localization/English.json").value(), "{}");
    for (const char* name : {"../secret.txt", "Localization/../../secret.txt", "link.txt", "/etc/passwd", "",
                             "Localization", "missing.json"}) {
        EXPECT_FALSE(resources.Locate(name)) << name;
    }
}

TEST_F(FilesTest, PreferencesSurviveARestartAndSkipDamagedLines) {
    const fs::path file = folder / "preferences.txt";
    // One line of four is usable: the second has no equals sign, the third no number, and the last
    // no key.
    std::ofstream(file) << "lang=10\nbroken\nvolume=abc\n=3\n";
    {
        // The block ends this object's life before the next one reads the file, which stands for a
        // restart.
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("lang", 0), 10);
        EXPECT_FALSE(prefs.HasKey("volume"));
        EXPECT_TRUE(prefs.SetInt("music", -1));
        // A key with an equals sign could not be told from its value when the line is read back.
        EXPECT_FALSE(prefs.SetInt("bad=key", 1));
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("music", 0), -1);
    EXPECT_EQ(again.GetInt("lang", 0), 10);
    EXPECT_EQ(again.GetInt("absent", 5), 5);
}
