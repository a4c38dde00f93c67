#pragma once
/// Keeps the aim marker on the hero's target: it grows to the enemy's size, spins, follows it,
/// and shrinks away once the hero aims elsewhere; the next marker comes the frame after.

#include "engine/entities/Systems.h"

class Contexts;
class GameContext;
class GlobalContext;

class AimSystem final : public engine::IExecuteSystem {
public:
    explicit AimSystem(Contexts& contexts);
    void Execute() override;

private:
    GameContext& _game;
    GlobalContext& _global;
};
