#pragma once
// What the bot sees of the running game: read from the contexts and the scene graph, never
// written. Kept apart from the bot's choices so that those are tested on sights made by hand.

#include "playtest/Bot.h"

#include <memory>

namespace engine {
class World;
}
class Contexts;
struct LevelData;

namespace bot {

/// Reads one frame's sight. Holds a path finder of its own over the current room's cells, so
/// the game's own searches are never disturbed.
class Eyes final {
public:
    Eyes();
    ~Eyes();
    Eyes(const Eyes&) = delete;
    Eyes& operator=(const Eyes&) = delete;

    Sight Look(Contexts& contexts, engine::World& world);

private:
    struct Room;
    std::unique_ptr<Room> _room;
};

}  // namespace bot
