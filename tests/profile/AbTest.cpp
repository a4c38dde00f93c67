// The A/B coefficients of the player's group and the dungeon record's best runs.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/records/AbExtensions.h"

namespace profile_testing {
namespace {

// Checks how coefficients are looked up with their fallbacks, and how the list of best runs grows
// and is raised. Both parts work on plain records, without a profile or a screen.
TEST(AbTest, ValuesComeFromThePlayersGroupAndOneWithoutIt) {
    LibAbCoef list;
    list.type = ABCoefType::DUNGEONS;
    list.def = 2;
    list.values = std::vector<float>{3, 7, 9};
    LibAbGroup group;
    group.coefs = List<LibAbCoef>({list});
    const AbComponent ab{.version = 1, .group = &group};
    // The index picks from {3, 7, 9}, so 1 gives 7. Index 3 is one past the end and -1 lies before
    // the start; both give the default 2. A type the group does not list gives 1.
    EXPECT_EQ(AbExtensions::GetValue(ab, ABCoefType::DUNGEONS, 1), 7.0f);
    EXPECT_EQ(AbExtensions::GetValue(ab, ABCoefType::DUNGEONS, 3), 2.0f);
    EXPECT_EQ(AbExtensions::GetValue(ab, ABCoefType::DUNGEONS, -1), 2.0f);
    EXPECT_EQ(AbExtensions::GetValue(ab, ABCoefType::ROOM_EXP, 4), 1.0f);
    EXPECT_EQ(AbExtensions::GetCoef(ab, ABCoefType::JOYSTICK_RADIUS), nullptr);
    EXPECT_EQ(AbExtensions::GetValue(ab, ABCoefType::JOYSTICK_RADIUS, -1), 1.0f);
    EXPECT_EQ(AbExtensions::GetValue(AbComponent{.version = 0, .group = nullptr}, ABCoefType::DUNGEONS, 0),
              1.0f);
}

TEST(DungeonsTest, BestRunsFollowGroupOneAndGrowForALongerList) {
    const std::shared_ptr<LibraryData> library = MakeLibrary();
    DungeonsComponent dungeons{0, {4, 1, 2}, 0, 0};
    DungeonsExtensions::Check(dungeons, *library);
    // Check fills a short list with zeros and keeps the runs already there. It does not shorten a
    // longer one, so seven entries stay seven.
    EXPECT_EQ(dungeons.bestRuns, (std::vector<int>{4, 1, 2, 0, 0}));
    dungeons.bestRuns = {1, 1, 1, 1, 1, 1, 1};
    DungeonsExtensions::Check(dungeons, *library);
    EXPECT_EQ(dungeons.bestRuns.size(), 7u);

    dungeons.bestRuns = {0, 0, 0, 0, 0};
    EXPECT_EQ(DungeonsExtensions::BestRun(dungeons, 6), 0);
    // Index 6 lies outside the five entries: reading gives 0, while raising extends the list to
    // seven. The later raise to 1 changes nothing, because 2 is better.
    DungeonsExtensions::RaiseBestRun(dungeons, 6, 2);  // group 2 lists seven dungeons
    EXPECT_EQ(dungeons.bestRuns, (std::vector<int>{0, 0, 0, 0, 0, 0, 2}));
    DungeonsExtensions::RaiseBestRun(dungeons, 6, 1);
    EXPECT_EQ(DungeonsExtensions::BestRun(dungeons, 6), 2);
}

}  // namespace
}  // namespace profile_testing
