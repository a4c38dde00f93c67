/*
 * Pins down the edge rules of the math helpers: ties in rounding, floats that no int can hold,
 * sums that would overflow, angles that wrap, and steps that end on their target. Each test is
 * plain arithmetic on fixed values and shares no state with the others.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(MathTest, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even side, so 1.5 and 2.5 both give 2. The values 2.4999 and 2.5001 show that
    // anything off the tie goes to the nearest integer.
    for (const Case& c : {Case{0.5f, 0},
                          {1.5f, 2},
                          {2.5f, 2},
                          {3.5f, 4},
                          {-0.5f, 0},
                          {-1.5f, -2},
                          {-2.5f, -2},
                          {2.4999f, 2},
                          {2.5001f, 3},
                          {-7.6f, -8},
                          {0.0f, 0}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
}

TEST(MathTest, FloatToIntCastsAreDefinedForEveryFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(TruncateToInt(2.9f), 2);
    EXPECT_EQ(TruncateToInt(-2.9f), -2);
    EXPECT_EQ(TruncateToInt(nan), 0);
    EXPECT_EQ(TruncateToInt(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-inf), std::numeric_limits<int>::min());
    // 3e9 is above the largest 32-bit int, 2147483647, and a plain cast of such a value is
    // undefined in C++; the helper clamps it instead. NaN has no nearest end and becomes 0.
    EXPECT_EQ(TruncateToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfEven(nan), 0);
    EXPECT_EQ(RoundHalfEven(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 5), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -5), std::numeric_limits<int>::min());
}

TEST(MathTest, HeadingsAreCounterClockwiseFromUp) {
    struct Case {
        Vec2 direction;
        float degrees;
    };
    // Left is +90 and right is -90; straight down is +180, not -180.
    for (const Case& c : {Case{{0, 1}, 0}, {{-1, 0}, 90}, {{1, 0}, -90}, {{0, -1}, 180}, {{-1, 1}, 45}}) {
        EXPECT_NEAR(Heading(c.direction), c.degrees, 1e-4f);
        const Vec2 back = HeadingVector(c.degrees);
        // HeadingVector has length 1, so the direction is scaled before comparing: (-1, 1) becomes
        // about (-0.707, 0.707).
        const Vec2 unit =
            c.direction / std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y);
        EXPECT_NEAR(back.x, unit.x, 1e-5f);
        EXPECT_NEAR(back.y, unit.y, 1e-5f);
    }
    EXPECT_EQ(Heading({0, 0}), 0.0f);
}

TEST(MathTest, TurningTakesTheShorterArcAndLandsOnTheTarget) {
    // From 170 to -170 is +20 by way of 180 and -340 by way of 0, so a step of 5 leads to 175.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(170, -170, 5), 175);  // across 180, not back through 0
    EXPECT_FLOAT_EQ(MoveTowardsAngle(-170, 170, 5), -175);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 20, 50), 20);
    // The plain difference is -340; a full turn added gives 20.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
}

TEST(MathTest, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    // The distance is 5, so one unit along it is (3/5, 4/5).
    const Vec2 step = MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 1.0f);
    EXPECT_NEAR(step.x, 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 0.8f, 1e-6f);
    // The gap is zero here, and dividing by its length would give NaN instead of the target.
    EXPECT_EQ(MoveTowards(Vec2{1, 1}, Vec2{1, 1}, 0.0f), (Vec2{1, 1}));
}
