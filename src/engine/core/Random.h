#pragma once
/// The engine's one random generator. It is handed to whatever draws, so that the same seed and
/// the same touches give the same game. A small, fast, portable generator (xoshiro128**), so the
/// sequence for a seed is the same on every machine and compiler.

#include <cstdint>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// A float from [low, high]: both ends can come up. Swapped ends are taken as given.
    float Range(float low, float high);
    /// An int from [low, high): high never comes up; low when high <= low.
    int Range(int low, int high);
    /// A float from [0, 1], both ends included.
    float Value();
    /// True with the given chance: Value() strictly below it.
    bool Chance(float chance) { return Value() < chance; }

    std::uint32_t NextBits();

private:
    std::uint32_t _state[4] = {};
};

}  // namespace engine
