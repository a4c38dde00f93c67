#pragma once
/// Counts for finding leaks over many runs: the living entities of every context and the
/// listeners registered on them. Neither is read by the game itself.

#include <cstddef>

class Contexts;

namespace ecs {

struct Census {
    std::size_t entities = 0;   // living, in all five contexts
    std::size_t listeners = 0;  // entries of every listener list
};

Census TakeCensus(Contexts& contexts);

}  // namespace ecs
