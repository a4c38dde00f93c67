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
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = testing_support::TestGame::FRAME;

class BossShotTest : public ::testing::TestWithParam<int>, public testing_support::TestGame {
protected:
    BossShotTest() : TestGame("cinderdeep-boss-shots", CINDERDEEP_RESOURCES) {
        Launch(DrawnOptions({540, 960}));
        testing_support::SettleLessons(contexts());
    }
    using TestGame::Run;  // not the test's own
    void Shot(const std::string& what) {
        std::string error;
        const std::string file =
            std::string(CINDERDEEP_SHOTS) + "/boss-" + std::to_string(GetParam()) + "-" + what + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
    }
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
