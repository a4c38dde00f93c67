#pragma once
/// Flies each new drop out from the dead enemy, makes it collectable once it has landed (a drop
/// kept for after the battle once no enemy is left), pulls collectable drops to the hero like a
/// magnet and books the ones he touches: hearts heal, orbs add experience and gold, items go to
/// the run's haul.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class DropSystem final : public engine::IExecuteSystem {
public:
    explicit DropSystem(Contexts& contexts);
    void Execute() override;

private:
    void Fly(GameEntity& drop);
    void Activate(GameEntity& drop);
    void Pickup(GameEntity& drop, GameEntity& hero);

    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    engine::Group<GameEntity>& _drops;
    engine::Group<GameEntity>& _enemies;
};
