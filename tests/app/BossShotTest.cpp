// The boss of each dungeon in a fight, drawn by the real game off screen and saved beside the
// build for a look: the run starts on the dungeon's last floor and the battle runs for a while
// with the hero standing and throwing, so the boss, its bullets and the hero's weapons are all out.

#include "app/Application.h"
#include "battle/run/RunProgress.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/records/AbExtensions.h"
#include "support/Lessons.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr float FRAME = Application::FRAME_SECONDS;

class BossShotTest : public ::testing::TestWithParam<int> {
protected:
    BossShotTest() {
        std::random_device random;
        data = std::filesystem::temp_directory_path() / ("cinderdeep-boss-shots-" + std::to_string(random()));
        std::filesystem::create_directories(data);
        Contexts::sharedInstance(std::make_unique<Contexts>());
        ApplicationOptions options;
        options.dataDir = data;
        options.resources = CINDERDEEP_RESOURCES;
        options.size = {540, 960};
        options.sound = false;
        options.seed = 1;
        options.clock = &clock;
        app = std::make_unique<Application>(options);
        testing_support::SettleLessons(contexts());
    }
    ~BossShotTest() override {
        app.reset();
        std::filesystem::remove_all(data);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            clock.AdvanceSeconds(FRAME);
            app->Frame(FRAME);
        }
    }
    void Shot(const std::string& what) {
        std::string error;
        const std::string file =
            std::string(CINDERDEEP_SHOTS) + "/boss-" + std::to_string(GetParam()) + "-" + what + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
    }
    Contexts& contexts() { return Contexts::sharedInstance(); }

    engine::ManualClock clock{*engine::ParseIsoTicks("2026-01-05T10:00:00")};
    std::filesystem::path data;
    std::unique_ptr<Application> app;
};

TEST_P(BossShotTest, TheBossFightOfTheDungeon) {
    Run(3.0f);
    ProfileContext& profile = contexts().profile();
    const int index = GetParam();
    const int id = static_cast<int>(AbExtensions::GetValue(*profile.ab(), ABCoefType::DUNGEONS, index));
    const LibDungeon* dungeon = contexts().global().library()->library->GetDungeon(id);
    ASSERT_NE(dungeon, nullptr);
    ProgressExtensions::PlayDungeon(contexts(), id, index, nullptr);
    contexts().progress().dungeonProgress()->floorIndex = static_cast<int>(dungeon->floors->size()) - 1;
    for (int i = 0; i < 600 && contexts().global().levelState()->value != LevelState::BATTLE; ++i) Run(FRAME);
    ASSERT_EQ(contexts().global().levelState()->value, LevelState::BATTLE);
    Run(2.0f);
    EXPECT_GT(contexts().game().GetGroup(GameMatcher::Enemy()).count(), 0);
    Shot("a");
    Run(2.5f);
    Shot("b");
}

INSTANTIATE_TEST_SUITE_P(Dungeons, BossShotTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
