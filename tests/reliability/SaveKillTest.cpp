// The process killed at any moment while it saves: the next start finds a whole profile, either
// the one before the interrupted save or the one it was writing.

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "library/LibraryManager.h"
#include "profile/save/SaveExtensions.h"
#include "profile/save/SaveFile.h"
#include "profile/save/SaveRepair.h"
#include "profile/save/SaveSerializer.h"
#include "reliability/Harness.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace reliability {
namespace {

const std::filesystem::path RESOURCES = ResourceFolder();

/// The child: loads the profile in the folder, then saves it over and over, one more gold each
/// time, until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, const LibraryData& library) {
    Contexts::sharedInstance(std::make_unique<Contexts>());
    ProfileContext& profile = Contexts::sharedInstance().profile();
    SaveFile file(folder);
    engine::ManualClock clock(*engine::ParseIsoTicks("2026-01-05T10:00:00"));
    SaveExtensions::Load(profile, library, file, clock);
    for (;;) {
        profile.ReplaceGold(profile.gold()->value + 1);
        SaveExtensions::Save(profile, file);
    }
}

/// The gold of the profile in the folder, or none when the file is not a whole save.
std::optional<int> WholeGold(const std::filesystem::path& folder, const LibraryData& library) {
    const auto bytes = engine::Files::ReadAll(folder / SaveFile::FILE_NAME);
    if (!bytes) return std::nullopt;
    try {
        SaveSerializer::Document document = SaveSerializer::Deserialize(*bytes);
        if (document.trailingBytes > 0 || !document.root || !document.root->currency) return std::nullopt;
        if (!SaveRepair::Fit(*document.root, library).empty()) return std::nullopt;
        return document.root->currency->gold;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(SaveKillTest, AKillWhileSavingLeavesTheOldOrTheNewProfileWhole) {
    const LibraryData library = LibraryManager::Load(engine::Resources(RESOURCES));
    Folder data("killed");
    std::mt19937_64 random(500);
    std::optional<int> last;
    const int kills = Cases(25);
    for (int i = 0; i < kills; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(data.path(), library);
        // Long enough for the first kills to come before any save, most during the loop's writes.
        ::usleep(static_cast<useconds_t>(i == 0 ? 0 : 2000 + random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

        if (!engine::Files::Exists(data.path() / SaveFile::FILE_NAME)) {
            EXPECT_FALSE(last) << "kill " << i << ": the save file is gone";
            continue;
        }
        const std::optional<int> gold = WholeGold(data.path(), library);
        ASSERT_TRUE(gold) << "kill " << i << ": the save file is not whole";
        if (last) {
            EXPECT_GE(*gold, *last) << "kill " << i << ": an older profile came back";
        }
        last = gold;
    }
    RecordProperty("kills", kills);
    RecordProperty("lastGold", last.value_or(-1));
    EXPECT_TRUE(last) << "no save ever reached the disk";
}

}  // namespace
}  // namespace reliability
