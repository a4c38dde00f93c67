/*
 * Keeps two scales: the engine's, eased by TimeScaleSystem, and the Global TimeScale, which
 * TimeSystem multiplies into the game delta. TimeSystem should run first in a frame, since the
 * easing step uses the unscaled delta it stores.
 */
#include "battle/run/TimeSystems.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Math.h"
#include "engine/scene/World.h"

TimeSystem::TimeSystem(Contexts& contexts, engine::World& world)
    : _global(contexts.global()), _world(world) {}

void TimeSystem::Initialize() {
    _world.timeScale(1);
    _global.ReplaceTime(0.f, 0.f, 0.f, 0.f);
    _global.ReplaceTimeScale(1.f);
}

void TimeSystem::Execute() {
    TimeComponent& time = *_global.time();
    time.engineDelta = _world.time().delta();
    time.engineUnscaledDelta = _world.time().unscaledDelta();
    // With an engine delta of 0.02 and a Global scale of 0.5 the game advances 0.01; the total
    // sums these scaled steps.
    time.delta = time.engineDelta * _global.timeScale()->value;
    time.total += time.delta;
}

TimeScaleSystem::TimeScaleSystem(Contexts& contexts, engine::World& world)
    : _global(contexts.global()),
      _game(contexts.game()),
      _input(contexts.input()),
      _progress(contexts.progress()),
      _world(world) {}

float TimeScaleSystem::Target() const {
    // The order of the tests is the priority: a pause wins over everything, and scenes other than
    // the dungeon run at 1 whatever the level state.
    if (_global.isTimePause()) return 0;
    if (!_global.hasSceneState() || _global.sceneState()->value != SceneState::DUNGEON) return 1;
    const LevelState state = _global.levelState()->value;
    if (state != LevelState::BATTLE && state != LevelState::POST_BATTLE) return 0;
    const GameEntity* hero = _game.playerEntity();
    const bool steering = _input.hasJoystickInput() && _input.joystickInput()->state != JoystickState::None;
    // A dying hero's delay and a steering player run at full speed; time stop holds only the idle.
    if ((hero != nullptr && hero->hasDeath()) || steering ||
        !UpgradeExtensions::UpgradeLogicActive(_progress, UpgradeLogicType::TIME_STOP))
        return 1;
    // A power of 0.9 leaves time at 0.1.
    return 1 - _progress.playerStateEntity()->timeStopStat()->power;
}

void TimeScaleSystem::Execute() {
    // Uses the unscaled delta because a scaled one would be 0 at scale 0 and time could never
    // restart. Going from 1 to 0 takes a third of a second.
    const float step = _global.time()->engineUnscaledDelta * EASE_RATE;
    _world.timeScale(engine::MoveTowards(_world.time().timeScale(), Target(), step));
}
