/*
 * Stateless helpers for headings, stepping toward a goal, clamping and casts to integers. Headings
 * are in degrees with 0 along +y, and MoveTowardsAngle steps along the signed turn that DeltaAngle
 * works out. The two vector overloads of MoveTowards share one template, while RoundHalfEven
 * rounds first and leaves the range limits to TruncateToInt.
 */
#include "engine/core/Math.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace engine {

// Passing (-x, y) to atan2 instead of (y, x) puts 0 on +y and makes counter-clockwise positive:
// (-1, 0) becomes atan2(1, 0), which is 90.
float Heading(Vec2 direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) return 0.0f;
    // Adding 0 turns -0 into +0, so straight down is 180 rather than -180.
    return std::atan2(0.0f - direction.x, direction.y) * RAD_TO_DEG;
}

Vec2 HeadingVector(float degrees) {
    const float radians = degrees * DEG_TO_RAD;
    return {-std::sin(radians), std::cos(radians)};
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // fmod keeps the sign of the difference and stays strictly within 360 either way, so one
    // correction below is enough. From 350 to 10 the difference is -340, which becomes 20.
    float delta = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The test includes -180, so a half turn comes out as +180 whichever way it was asked for.
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

namespace {

template <class Vec>
Vec MoveTowardsPoint(Vec current, Vec target, float maxDistance) {
    const Vec offset = target - current;
    const float distance = glm::length(offset);
    // The zero test matters when maxDistance is negative: the first test then fails even at the
    // target, and the division below would be zero by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

}  // namespace

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return MoveTowardsPoint(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return MoveTowardsPoint(current, target, maxDistance);
}

// The result is not wrapped: from 350 toward 10 with a maxDelta of 30 it is 370, the same heading
// as 10. Compare results through DeltaAngle rather than with ==.
float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDelta) {
    const float delta = DeltaAngle(currentDegrees, targetDegrees);
    if (std::fabs(delta) <= maxDelta) return currentDegrees + delta;
    return currentDegrees + (delta > 0.0f ? maxDelta : -maxDelta);
}

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; anything at or beyond it does not fit.
    constexpr float LIMIT = 2147483648.0f;
    if (value >= LIMIT) return std::numeric_limits<int>::max();
    // A plain cast is undefined outside the int range, so both ends are settled before it. -2^31
    // itself fits, and returning the minimum here gives the same value.
    if (value <= -LIMIT) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact as a double, but the largest int64 is not and would round up to it, so the
    // limit is written out.
    constexpr double LIMIT = 9223372036854775808.0;
    if (value >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (value <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    // nearbyint rounds halves to even under the default rounding mode, which the program never changes.
    return TruncateToInt(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    // Summing in long long leaves room for any two ints: INT_MAX + 1 is held as 2147483648 and
    // then cut back to INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// A NaN value fails both comparisons and is returned unchanged.
float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// t is not clamped, so it can run past the ends: Lerp(10, 20, 1.5) is 25.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 UnitOrZero(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : Vec2(0, 0);
}

}  // namespace engine
