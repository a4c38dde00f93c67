#pragma once
/// Reads the compiled sprite index ("Sprites/sprites.json", made by the content compiler): every
/// SVG sprite of the resource folder with the hash the game's records name it by, its size in
/// SVG units (the size it has on a canvas of the game's layout) and, for frames and panels, the
/// nine-slice borders that stay unstretched. The atlas rasterises each "Sprites/<file>" at the
/// screen's density.
///
///     {"sprites": [{"name": "panel", "file": "panel.svg", "hash": -12345, "size": [96, 96],
///                   "border": [24, 24, 24, 24]}]}

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteEntry {
    std::string name;
    std::string file;  // below "Sprites/"
    int hash = 0;
    glm::ivec2 size{0};
    glm::ivec4 border{0};  // left, top, right, bottom; all 0 when the sprite stretches whole
};

/// The entries of an index, or none with the reason in `error` when it is not a sprite index.
std::optional<std::vector<SpriteEntry>> ReadSpriteIndex(std::string_view json, std::string* error = nullptr);

}  // namespace engine
