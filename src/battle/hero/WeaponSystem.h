#pragma once
/// Flies the hero's thrown weapons: drives their bodies, bounces them off walls, spins or aligns
/// them, grows them in and removes them once their bounces are spent. Their hits on enemies are
/// the hit resolution's.

#include "ecs/battle/GameContext.h"
#include "engine/entities/Systems.h"

class Contexts;
class GlobalContext;

class WeaponSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    explicit WeaponSystem(Contexts& contexts);
    void Execute() override;
    /// Drops the weapons' one-frame impulses.
    void Cleanup() override;

private:
    void Fly(GameEntity& weapon, float dt);

    GameContext& _game;
    GlobalContext& _global;
    engine::Group<GameEntity>& _weapons;
};
