#pragma once
// The driver's picture of the game: the JSON that `state` prints, read from the contexts and the
// scene graph.

#include <nlohmann/json.hpp>

namespace engine {
class World;
}
class Contexts;

namespace GameState {

/// The top-level keys of `state`, in the order they are printed.
nlohmann::ordered_json Read(Contexts& contexts, engine::World& world);

}  // namespace GameState
