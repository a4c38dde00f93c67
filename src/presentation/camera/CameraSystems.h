#pragma once
/// The two systems that point the dungeon's camera rig at the room: one sizes it when a room is
/// built, the other keeps it at the hero's height every frame.

#include <span>

#include "ecs/Contexts.h"
#include "engine/entities/ReactiveSystem.h"
#include "engine/entities/Systems.h"

namespace engine {
class World;
}
class CameraController;

/// At each new room: a Game entity with the rig's `Camera`, and the rig sized so that the room's
/// width plus one unit on each side fills the screen's width.
class CameraInitializeSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    CameraInitializeSystem(Contexts& contexts, const engine::World& world);

    /// The orthographic half-height that fits a room this many cells wide on this screen.
    static float FittingSize(float roomWidth, float screenWidth, float screenHeight);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasLevel(); }
    void Execute(std::span<GameEntity* const> entities) override;

private:
    Contexts& _contexts;
    const engine::World& _world;
};

/// Puts the rig at (0, hero's y, 0); nothing without a hero with a position.
void FollowHero(GameContext& game, CameraController& controller);

/// While a room exists, the rig stands at (0, hero's y, 0): no smoothing, x stays 0.
class CameraMoveSystem final : public engine::IExecuteSystem {
public:
    explicit CameraMoveSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};
