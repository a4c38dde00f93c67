/*
 * Reads last frame's boost record, works out both gauges from it and writes the whole record back,
 * including the direction that the next frame measures its turn against. Any missing piece of
 * state ends the frame early and leaves the record untouched.
 */
#include "battle/upgrades/BoostSystem.h"

#include <glm/geometric.hpp>

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"

namespace {

constexpr float EASE_RATE = 5;  // share of the gap to the target closed per second

// A frame of 0.02 seconds closes a tenth of the gap. The clamp makes a frame of 0.2 seconds or
// longer land on the target instead of overshooting.
float Ease(float from, float to, float dt) {
    return engine::Lerp(from, to, engine::Clamp01(EASE_RATE * dt));
}

/// The ramp's target grows with time walking and shrinks by how far the direction turned (a
/// full reversal turns by 2).
float RampTarget(float speedTo, float turn, const LibBoost& tuning, float dt) {
    const float grown = speedTo + tuning.progressSpeed * dt;
    // A grown target of 0.8, a turn of 1 and a directionDown of 0.5 give 0.4.
    return engine::Clamp01(grown * (1 - turn * tuning.directionDown));
}

}  // namespace

void BoostSystem::Execute() {
    GameContext& game = _contexts.game();
    GlobalContext& global = _contexts.global();
    ProgressContext& progress = _contexts.progress();
    if (!game.hasLevel() || !global.hasLevelState() || global.levelState()->value != LevelState::BATTLE)
        return;
    GameEntity* hero = game.playerEntity();
    if (hero == nullptr || !progress.hasBoost() || !global.hasLibrary() || !global.library()->library->boost)
        return;

    const LibBoost& tuning = *global.library()->library->boost;
    const float dt = global.hasTime() ? global.time()->delta : 0;
    const BoostComponent boost = *progress.boost();

    const engine::Vec2 walk =
        (hero->hasDirection() ? hero->direction()->value : engine::Vec2(0, 0)) +
        (hero->hasBounceDirection() ? hero->bounceDirection()->value : engine::Vec2(0, 0));
    const engine::Vec2 direction = engine::UnitOrZero(walk);

    // Without the ability value and target drop to 0 at once, with no easing.
    float value = 0;
    float to = 0;
    if (UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::BOOST)) {
        to = engine::Clamp01(boost.to);
        value = Ease(boost.value, to, dt);
    }
    // Stopping counts as a turn of 1, the distance from a unit vector to zero.
    const float speedTo = RampTarget(boost.speedTo, glm::length(direction - boost.direction), tuning, dt);
    const float speed = Ease(boost.speed, speedTo, dt);
    progress.ReplaceBoost(direction, value, to, speed, speedTo);
}
