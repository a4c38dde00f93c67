#pragma once
/// Reads a model's compiled clips ("Clips/<model>.json", made by the content compiler) into Clips.
/// The file holds every clip of one model:
///
///     {"model": "hero", "clips": [{"name": "idle", "length": 1.2, "loop": true,
///       "parts": [{"part": "body", "position": [{"time": 0, "value": [x, y, z]}, ...],
///                  "rotation": [{"time": 0, "value": [x, y, z, w]}, ...], "scale": [...]}],
///       "events": [{"time": 0.6, "name": "step"}]}]}
///
/// Keys hold the part's whole local pose (the compiler has already added the clip's offsets to the
/// model's rest pose), in time order; a part named "" is the model's root.

#include "engine/motion/Clip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ModelClips {
    std::string model;
    std::vector<Clip> clips;

    /// Null when the model has no clip of that name.
    const Clip* Find(std::string_view name) const;
};

/// The clips of a file, or none with the reason in `error` when it is not a clip file.
std::optional<ModelClips> ReadClips(std::string_view json, std::string* error = nullptr);

}  // namespace engine
