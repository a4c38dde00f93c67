/*
 * Checks the sources of time and chance: the frame step with its cap and scale, calendar ticks and
 * their ISO text, the manual clock, and the seeded random generator. The clock and the generators
 * are driven by hand or by a fixed seed, so the results do not depend on when the tests run.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(FrameTimeTest, StepIsCappedAndScaled) {
    FrameTime time;
    time.Advance(0.5f);
    EXPECT_FLOAT_EQ(time.unscaledDelta(), MAX_FRAME_STEP);
    time.timeScale(0.5f);
    time.Advance(0.02f);
    EXPECT_FLOAT_EQ(time.delta(), 0.01f);
    // A negative scale acts like 0, so game time never runs backwards.
    time.timeScale(-2.0f);
    time.Advance(0.02f);
    EXPECT_EQ(time.delta(), 0.0f);
    // Real time adds the capped but unscaled steps: the cap from the first frame, then 0.02 twice.
    EXPECT_FLOAT_EQ(time.realTime(), MAX_FRAME_STEP + 0.04f);
    EXPECT_EQ(time.frameCount(), 3);
}

TEST(ClockTest, TicksCountFromYearOne) {
    EXPECT_EQ(TicksFromCivil({1, 1, 1}), 0);
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01.
    EXPECT_EQ(TicksFromCivil({1970, 1, 1}), 621355968000000000LL);
    const Ticks moment = *ParseIsoTicks("2026-01-05T10:00:00");
    EXPECT_EQ(FormatIsoTicks(moment), "2026-01-05T10:00:00");
    EXPECT_EQ(FormatIsoTicks(StartOfDay(moment)), "2026-01-05T00:00:00");
    // 2024 is a leap year, so one second before midnight on 29 February rolls over into March.
    EXPECT_EQ(FormatIsoTicks(*ParseIsoTicks("2024-02-29T23:59:59") + TICKS_PER_SECOND),
              "2024-03-01T00:00:00");
    for (const char* bad :
         {"2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-01-05 10:00:00", "soon", ""}) {
        EXPECT_FALSE(ParseIsoTicks(bad)) << bad;
    }
}

TEST(ClockTest, ManualClockAddsUpShortFramesExactly) {
    ManualClock clock(0);
    // A sixtieth of a second is 166666.67 ticks. Dropping the fraction in each frame would lose
    // about 40 ticks over 60 frames, far more than the 1 allowed below.
    for (int i = 0; i < 60; ++i) clock.AdvanceSeconds(1.0 / 60.0);
    EXPECT_NEAR(static_cast<double>(clock.Now()), static_cast<double>(TICKS_PER_SECOND), 1.0);
}

TEST(RandomTest, FloatRangesTakeBothEndsIntegerRangesNeverTheUpper) {
    Random random(7);
    std::set<int> ints;
    // With 2000 draws from three values, missing one of them is practically impossible.
    for (int i = 0; i < 2000; ++i) ints.insert(random.Range(2, 5));
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_FALSE(random.Chance(0.0f));  // never strictly below 0
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextBits();
        EXPECT_EQ(x, b.NextBits());
        // One different draw in 100 is enough; single draws of two seeds may agree by chance.
        differs |= x != c.NextBits();
    }
    EXPECT_TRUE(differs);
}
