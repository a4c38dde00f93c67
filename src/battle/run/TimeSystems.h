#pragma once
/// The game clock and the engine's time scale. TimeSystem copies the engine's frame times into
/// the Global Time every frame. TimeScaleSystem eases the engine's time scale toward its target:
/// 0 while a dungeon popup is open or a tutorial step pauses time, 1 - power while the time-stop
/// ability holds an idle hero, 1 otherwise. The easing runs on real time, so time comes back
/// while it stands still.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

namespace engine {
class World;
}

class TimeSystem final : public engine::IInitializeSystem, public engine::IExecuteSystem {
public:
    TimeSystem(Contexts& contexts, engine::World& world);
    void Initialize() override;
    void Execute() override;

private:
    GlobalContext& _global;
    engine::World& _world;
};

class TimeScaleSystem final : public engine::IExecuteSystem {
public:
    /// How fast the scale moves toward its target, per real second.
    static constexpr float EASE_RATE = 3;

    TimeScaleSystem(Contexts& contexts, engine::World& world);
    void Execute() override;

private:
    float Target() const;

    GlobalContext& _global;
    GameContext& _game;
    InputContext& _input;
    ProgressContext& _progress;
    engine::World& _world;
};
