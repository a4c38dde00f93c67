/*
 * Holds the one set of counters, which callers increment by reference.
 */
#include "engine/core/Loads.h"

namespace engine {

Loads& Loads::Counted() {
    static Loads loads;
    return loads;
}

}  // namespace engine
