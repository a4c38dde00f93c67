/*
 * A seeded generator with four 32-bit words of state. Seed fills them, NextBits steps them, and
 * Value and both Range overloads shape its output. Every draw moves the shared state on, so adding
 * or dropping one changes all the later results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// k must lie in 1 to 31, since with 0 the right shift would be by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// The state must not be all zeros, or NextBits would return 0 forever. SplitMix maps different
// states to different outputs, and its state moves between the two calls, so a and b differ and
// can't both be zero.
void Random::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t a = SplitMix(mix);
    const std::uint64_t b = SplitMix(mix);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextBits() {
    // The result and t are both taken from the old _state[1], so they must come before the
    // updates.
    const std::uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so 0 and 1 are both reachable and every step is exact in a float.
    constexpr float STEPS = 16777215.0f;
    return static_cast<float>(NextBits() >> 8) / STEPS;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (high <= low) return low;
    // Widened before subtracting, as high - low can exceed an int. For Range(10, 16) the span is
    // 6, and bits of 2^31 pick 3, giving 13.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Multiply-shift keeps the draw uniform enough for spans far below 2^32.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(pick));
}

}  // namespace engine
