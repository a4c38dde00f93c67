#pragma once
/// Turns a hero whose health has run out into a dying hero and counts his death delay down; the
/// run's state machine acts once the delay has run out.

#include "engine/entities/Systems.h"

class Contexts;
class GameContext;
class GlobalContext;

class PlayerLogicSystem final : public engine::IExecuteSystem {
public:
    static constexpr float DEATH_DELAY = 2;  // seconds from the killing blow to the end of the run

    explicit PlayerLogicSystem(Contexts& contexts);
    void Execute() override;

private:
    GameContext& _game;
    GlobalContext& _global;
};
