#pragma once
/// Loads, when a room is built, what its fight can show or play later, so that no frame of the
/// fight waits on a model, an effect, a sound or a glyph: a view of every shot and minion the
/// room's enemies can make (minions' own shots too), of every drop and of the hero's thrown
/// weapon, each made once and kept in the pool; every effect of the battle's catalogue; every
/// sound it plays by name. The floating numbers' glyphs are drawn when their template is made.

#include <set>
#include <string>

#include "ecs/Contexts.h"

namespace engine {
class World;
}

class FightWarmUp final {
public:
    /// Warms what the room in the Game context needs and this warm-up has not warmed before.
    void Warm(Contexts& contexts, engine::World& world);

private:
    std::set<std::string, std::less<>> _warmed;  // templates and sounds already loaded
};
