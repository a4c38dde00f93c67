#pragma once
/// Measures how long the player fights in the current room, and how long the joystick is held
/// meanwhile, in game seconds: only in BATTLE while at least one enemy is left.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class StatisticsSystem final : public engine::IExecuteSystem {
public:
    explicit StatisticsSystem(Contexts& contexts);
    void Execute() override;

private:
    GameContext& _game;
    InputContext& _input;
    ProgressContext& _progress;
    GlobalContext& _global;
    engine::Group<GameEntity>& _enemies;
};

/// The first step of the system list; it has nothing to do.
class ProfileSystem final : public engine::IInitializeSystem, public engine::IExecuteSystem {
public:
    explicit ProfileSystem(Contexts& contexts);
    void Initialize() override {}
    void Execute() override {}

private:
    ProfileContext& _profile;
};
