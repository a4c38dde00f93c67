#pragma once
/// The battle world's small arithmetic: headings, rounding, moving toward a goal and safe casts.
/// Every rule of the game that needs one of these calls the function here, so each exists once.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;

/// Heading of a direction in degrees: 0 along +y, positive counter-clockwise, in (-180, 180].
/// The zero vector has heading 0.
float Heading(Vec2 direction);

/// Unit vector of a heading in degrees: (-sin a, cos a).
Vec2 HeadingVector(float degrees);

/// The signed shortest turn from one heading to another, in (-180, 180].
float DeltaAngle(float fromDegrees, float toDegrees);

/// The unit vector along a direction; the zero vector (no direction) stays zero.
Vec2 UnitOrZero(Vec2 direction);

/// Moves a value toward a target by at most maxDelta; never overshoots.
float MoveTowards(float current, float target, float maxDelta);

/// Moves a point toward a target by at most maxDistance; never overshoots.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);

/// Moves a 3D point toward a target by at most maxDistance along the straight line; never overshoots.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// Turns a heading toward a target heading by at most maxDelta degrees along the shorter arc.
/// The result lands exactly on the target once it is within reach.
float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDelta);

/// Nearest integer, exact halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
/// Saturates like TruncateToInt outside the int range; NaN gives 0.
int RoundHalfEven(float value);

/// Truncates toward zero, as a cast would, but defined for every float:
/// NaN gives 0 and values beyond the int range give INT_MIN or INT_MAX.
int TruncateToInt(float value);

/// The same saturation for 64-bit integers.
std::int64_t TruncateToInt64(double value);

/// Adds two ints, saturating at the int range instead of overflowing.
int SaturatingAdd(int a, int b);

float Clamp(float value, float low, float high);
float Clamp01(float value);
float Lerp(float a, float b, float t);

}  // namespace engine
