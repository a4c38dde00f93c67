/*
 * Takes one marker entity through a life tied to a single target id: made at scale zero, grown
 * while the hero still aims at that id, otherwise shrunk and marked destroyed. The id never
 * changes, so a new target waits for the old marker to go, and turning back to the old one during
 * the shrink makes it grow again.
 */
#include "battle/hero/AimSystem.h"

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "library/EnemyRecords.h"

namespace {

constexpr float SCALE_RATE = 10;  // scale units per second, in three dimensions
constexpr float SPIN_RATE = 360;  // degrees per second
constexpr int NO_TARGET = -1;

}  // namespace

AimSystem::AimSystem(Contexts& contexts) : _game(contexts.game()), _global(contexts.global()) {}

void AimSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    if (hero == nullptr) return;
    const int target = hero->target()->value;

    GameEntity* marker = _game.aimEntity();
    if (marker == nullptr) {
        if (target == NO_TARGET) return;
        GameEntity* enemy = ContextsExtensions::GetEntityWithId(_game, target);
        if (enemy == nullptr) return;
        GameEntity& aim = _game.CreateEntity();
        aim.AddAim(target);
        aim.AddPosition(enemy->position()->value);
        aim.AddRotation(0.0f);
        aim.AddScale(engine::Vec3(0.0f));
        aim.isVisible(true);
        return;
    }

    const float dt = _global.time()->delta;
    const int aimed = marker->aim()->target;
    GameEntity* enemy = ContextsExtensions::GetEntityWithId(_game, aimed);
    const bool held = enemy != nullptr && target == aimed;
    const engine::Vec3 goal = held ? engine::Vec3(enemy->enemy()->data.lib->size) : engine::Vec3(0.0f);
    // The rate applies to the length of the scale vector, so growing to size 1 covers about 1.73
    // units and takes about 0.17 seconds.
    const engine::Vec3 scale = engine::MoveTowards(marker->scale()->value, goal, SCALE_RATE * dt);
    marker->ReplaceScale(scale);
    // The exact comparison relies on MoveTowards ending on the goal itself.
    if (!held && scale == engine::Vec3(0.0f)) marker->isDestroyed(true);
    marker->ReplaceRotation(marker->rotation()->value + SPIN_RATE * dt);
    // It follows its old target even while it shrinks away.
    if (enemy != nullptr) marker->ReplacePosition(enemy->position()->value);
}
