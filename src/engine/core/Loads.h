#pragma once
/// What the program has loaded since it started, counted by the caches that load it: files read
/// from the resource folder (models, clips, effects), sounds, model meshes made on the GPU, glyphs
/// drawn into a font's atlas and shaders compiled. A fight finds everything it shows or plays
/// loaded when its room is built; tests compare these counts across the frames of a fight.
/// Main thread only, like everything that loads.

#include <cstdint>

namespace engine {

struct Loads {
    std::uint64_t files = 0;
    std::uint64_t sounds = 0;
    std::uint64_t meshes = 0;
    std::uint64_t glyphs = 0;
    std::uint64_t shaders = 0;

    bool operator==(const Loads&) const = default;

    /// The program's own counts.
    static Loads& Counted();
};

}  // namespace engine
