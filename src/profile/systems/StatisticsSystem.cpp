/*
 * Adds each frame's delta to the counters of the statistics room, after a chain of checks that
 * leaves them untouched outside a fight.
 */
#include "profile/systems/StatisticsSystem.h"

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"

StatisticsSystem::StatisticsSystem(Contexts& contexts)
    : _game(contexts.game()),
      _input(contexts.input()),
      _progress(contexts.progress()),
      _global(contexts.global()),
      _enemies(contexts.game().GetGroup(GameMatcher::Enemy())) {}

void StatisticsSystem::Execute() {
    if (!_game.hasLevel() || !_global.hasLevelState() || _global.levelState()->value != LevelState::BATTLE)
        return;
    // Without a statistics room in the progress context there is nothing to add to, and the
    // dereference below relies on this check.
    if (_enemies.count() == 0 || !_progress.hasStatisticsRoom()) return;
    StatisticsRoomComponent& room = *_progress.statisticsRoom();
    const float delta = _global.time()->delta;
    room.battleTime += delta;
    // Uses the same delta as battleTime: 10 s of battle with 4 s of dragging adds 10 and 4.
    if (_input.hasJoystickInput() && _input.joystickInput()->state == JoystickState::Dragging)
        room.joystickHoldTime += delta;
}

ProfileSystem::ProfileSystem(Contexts& contexts) : _profile(contexts.profile()) {}
