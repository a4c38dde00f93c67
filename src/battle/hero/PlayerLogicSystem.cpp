/*
 * Gives the hero a death component once his health is at zero or below, then takes each later
 * frame's time off its delay.
 */
#include "battle/hero/PlayerLogicSystem.h"

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"

PlayerLogicSystem::PlayerLogicSystem(Contexts& contexts)
    : _game(contexts.game()), _global(contexts.global()) {}

void PlayerLogicSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    if (hero == nullptr) return;
    // Without the hasDeath check the delay would restart every frame.
    if (hero->health()->current <= 0 && !hero->hasDeath()) {
        hero->AddDeath(DEATH_DELAY);  // the delay starts falling next frame
        return;
    }
    if (hero->hasDeath()) hero->death()->delay -= _global.time()->delta;
}
