#pragma once
/// Characters standing in a room (the angel): each pops in as the room starts, and when the hero
/// touches it opens its offer, switches its collider off and pops out. Its timers run on game
/// time, so they stand still while time does.

#include "ecs/Contexts.h"
#include "engine/core/Math.h"
#include "engine/entities/Systems.h"

struct LibraryData;

namespace NpcExtensions {
/// A new NPC of library id `id` at `pos`, visible and about to pop in. The id must name one.
GameEntity& CreateNpc(GameContext& context, int id, const LibraryData& libraryData, engine::Vec2 pos);
}  // namespace NpcExtensions

class NpcSystem final : public engine::IExecuteSystem {
public:
    static constexpr float POP_TIME = 0.2f;     // seconds to grow in, and to shrink away
    static constexpr float LEAVE_DELAY = 0.4f;  // seconds from the touch until it is gone
    static constexpr float FACING = 180;        // degrees: it faces the hero coming up the room

    explicit NpcSystem(Contexts& contexts);
    void Execute() override;

private:
    GlobalContext& _global;
    engine::Group<GameEntity>& _npcs;
};
