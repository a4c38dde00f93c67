/*
 * Drives each NPC through growing in, waiting and shrinking away with one delay timer. Active
 * false means growing; active with the collider off means leaving. CreateNpc sets the starting
 * values that Execute relies on.
 */
#include "battle/run/NpcSystem.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Math.h"
#include "library/LibraryData.h"

namespace NpcExtensions {

GameEntity& CreateNpc(GameContext& context, int id, const LibraryData& libraryData, engine::Vec2 pos) {
    GameEntity& npc = context.CreateEntity();
    npc.isVisible(true);
    npc.AddNpc(NpcData{libraryData.GetNpc(id)});
    npc.AddTrigger(std::vector<int>{}, std::vector<int>{});
    npc.AddPosition(pos);
    npc.AddRotation(NpcSystem::FACING);
    npc.AddCollisionActive(true);
    npc.AddActive(false);
    npc.AddDelay(NpcSystem::POP_TIME);
    npc.AddScale(engine::Vec3(0.f));
    npc.AddHeight(0.f);
    return npc;
}

}  // namespace NpcExtensions

NpcSystem::NpcSystem(Contexts& contexts)
    : _global(contexts.global()), _npcs(contexts.game().GetGroup(GameMatcher::Npc())) {}

void NpcSystem::Execute() {
    const float dt = _global.time()->delta;
    for (GameEntity& npc : _npcs.Snapshot()) {
        // The timer keeps falling below zero while the NPC waits; a touch sets it afresh.
        npc.delay()->value -= dt;
        if (!npc.trigger()->enter.empty()) {
            if (npc.npc()->data.lib->logic == NpcLogicType::ANGEL)
                _global.ReplaceLevelState(LevelState::ANGEL);
            npc.ReplaceCollisionActive(false);
            npc.ReplaceDelay(LEAVE_DELAY);
        }
        // Runs from 1 to 0 over the last POP_TIME of the delay: 0.1 left gives 0.5. A leaving NPC
        // starts at 0.4, so it holds full size for 0.2 seconds before it shrinks.
        const float shrink = engine::Clamp(npc.delay()->value, 0.f, POP_TIME) / POP_TIME;
        if (!npc.active()->value) {
            npc.ReplaceScale(engine::Vec3(1 - shrink));
            if (npc.delay()->value <= 0) npc.ReplaceActive(true);
        } else if (!npc.collisionActive()->value) {
            npc.ReplaceScale(engine::Vec3(shrink));
            if (npc.delay()->value <= 0) npc.isDestroyed(true);
        }
    }
}
