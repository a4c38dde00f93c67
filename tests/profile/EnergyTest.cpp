// Energy refills over wall-clock time, also while the game is closed.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "profile/systems/EnergySystem.h"

namespace profile_testing {
namespace {

constexpr engine::Ticks POINT = 600 * engine::TICKS_PER_SECOND;  // the fixture's energyRestoreSeconds

class EnergyTest : public ProfileTest {
public:
    EnergyTest() { Start(); }

    void Frame() { EnergySystem(contexts(), *saveFile, clock).Execute(); }
    EnergyComponent Energy() { return *profile().energy(); }
};

TEST_F(EnergyTest, ARefillStartsBelowTheMaximumAndCountsEachPointFromTheLast) {
    profile().ReplaceEnergy(3, engine::Ticks{0});
    const engine::Ticks start = clock.Now();
    Frame();
    EXPECT_EQ(Energy().value, 3);
    EXPECT_EQ(Energy().restoreTime, start + POINT);
    EXPECT_EQ(saveFile->writes(), 1u);

    clock.Set(start + POINT + 5 * engine::TICKS_PER_SECOND);
    Frame();
    EXPECT_EQ(Energy().value, 4);
    EXPECT_EQ(Energy().restoreTime, start + 2 * POINT);  // from the last point, not from now
    EXPECT_EQ(saveFile->writes(), 2u);

    Frame();  // nothing new is due: nothing is written
    EXPECT_EQ(saveFile->writes(), 2u);
}

TEST_F(EnergyTest, PointsThatFellDueWhileClosedComeAtTheFirstFrame) {
    const engine::Ticks closed = clock.Now();
    profile().ReplaceEnergy(0, closed + POINT);
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));

    clock.Set(closed + 25 * engine::TICKS_PER_MINUTE);
    Restart();
    Frame();
    EXPECT_EQ(Energy().value, 2);
    EXPECT_EQ(Energy().restoreTime, closed + 3 * POINT);  // the next point 5 minutes from now
    Restart();
    EXPECT_EQ(Energy().value, 2);  // and that was saved
}

TEST_F(EnergyTest, AtOrAboveTheMaximumTheRefillStops) {
    profile().ReplaceEnergy(5, clock.Now() - POINT);  // a stale restore time
    Frame();
    EXPECT_EQ(Energy().value, 5);
    EXPECT_EQ(Energy().restoreTime, 0);
    EXPECT_EQ(saveFile->writes(), 1u);
    Frame();
    EXPECT_EQ(saveFile->writes(), 1u);

    profile().ReplaceEnergy(8, engine::Ticks{0});  // a reward above the maximum is kept
    Frame();
    EXPECT_EQ(Energy().value, 8);
    EXPECT_EQ(Energy().restoreTime, 0);
}

TEST_F(EnergyTest, TheLocalClockIsTrustedBackAndForth) {
    const engine::Ticks due = clock.Now() + POINT;
    profile().ReplaceEnergy(1, due);
    clock.Set(due - 3 * engine::TICKS_PER_DAY);  // set back: the point waits for the stored time
    Frame();
    EXPECT_EQ(Energy().value, 1);
    clock.Set(due + 365 * engine::TICKS_PER_DAY);  // set forward: everything due, at once
    Frame();
    EXPECT_EQ(Energy().value, 5);
    EXPECT_EQ(Energy().restoreTime, 0);
}

TEST(EnergyRefillTest, AFarOffPastCostsOneStep) {
    const engine::Ticks now = At(2026, 1, 5, 10, 0);
    const EnergyRefill refill = RefillEnergy(std::numeric_limits<int>::min(), 1, 5, POINT, now);
    EXPECT_EQ(refill.value, std::numeric_limits<int>::min() + static_cast<int>((now - 1) / POINT + 1));
    EXPECT_EQ(refill.restoreTime, 1 + (refill.value - std::numeric_limits<int>::min()) * POINT);
}

}  // namespace
}  // namespace profile_testing
