#pragma once
/// The room's exit: once the room is clear the door counts down its delay and opens, and the
/// hero walking into the open door moves the run on — to the next floor, or on the last floor to
/// the win or to the unlocking of a further dungeon.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class DoorSystem final : public engine::IExecuteSystem {
public:
    explicit DoorSystem(Contexts& contexts);
    void Execute() override;

private:
    void Leave();

    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    ProfileContext& _profile;
    engine::Group<GameEntity>& _doors;
    engine::Group<GameEntity>& _enemies;
    engine::Group<GameEntity>& _drops;
};
