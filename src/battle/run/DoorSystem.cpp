/*
 * Lets the hero leave a cleared room. Execute works only in POST_BATTLE with no enemies or drops
 * left, runs down each door's delay, and looks for the hero among the door's new contacts. Leave
 * then picks the next LevelState from the floor reached and the profile's dungeon progress.
 */
#include "battle/run/DoorSystem.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/records/AbExtensions.h"

DoorSystem::DoorSystem(Contexts& contexts)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _doors(_game.GetGroup(GameMatcher::Door())),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _drops(_game.GetGroup(GameMatcher::Drop())) {}

void DoorSystem::Execute() {
    if (!_game.hasLevel() || _global.levelState()->value != LevelState::POST_BATTLE) return;
    if (_enemies.count() > 0 || _drops.count() > 0) return;
    const float dt = _global.time()->delta;
    for (GameEntity& door : _doors.Snapshot()) {
        // The delay stands still while enemies or drops remain, and goes on falling after the door
        // has opened, when it is no longer looked at here.
        door.delay()->value -= dt;
        if (!door.isDoorActive()) {
            if (door.delay()->value > 0) continue;
            door.isDoorActive(true);
        }
        for (int id : door.trigger()->enter) {
            const GameEntity* other = ContextsExtensions::GetEntityWithId(_game, id);
            if (other == nullptr || !other->hasPlayer()) continue;
            Leave();
            // Stops at the first hit: a second Leave in the same frame could raise floorIndex
            // twice.
            return;
        }
    }
}

void DoorSystem::Leave() {
    DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
    const int floors = static_cast<int>(dungeon.dungeon->floors->size());
    // With 3 floors, indices 0 and 1 go to NEXT, and DungeonSystem raises the index there. Index 2
    // is raised to 3 below, which is how DungeonSystem::End recognises a win.
    if (dungeon.floorIndex + 1 < floors) {
        _global.ReplaceLevelState(LevelState::NEXT);
        return;
    }
    ++dungeon.floorIndex;
    dungeon.floorHeartDrop = 0;
    const int reached = _profile.dungeons()->progress;
    const LibAbCoef* list = AbExtensions::GetCoef(*_profile.ab(), ABCoefType::DUNGEONS);
    // Only a win in the furthest dungeon reached can open another, and only if the list has one:
    // with count 3, reached 1 unlocks (2 < 3) while reached 2 gives WIN.
    const bool opensAnother = dungeon.dungeonIndex == reached && dungeon.floorIndex == floors &&
                              list != nullptr && reached + 1 < list->count;
    _global.ReplaceLevelState(opensAnother ? LevelState::UNLOCK_DUNGEON : LevelState::WIN);
}
