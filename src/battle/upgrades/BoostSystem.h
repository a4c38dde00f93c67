#pragma once
/// Eases the run's two gauges each frame of BATTLE: the hero's movement-speed ramp, which grows
/// while he keeps walking one way and drops when he turns, and the boost gauge, which follows its
/// target only while the BOOST ability is taken. Runs before the hero moves, so he walks at this
/// frame's ramp. Outside BATTLE both gauges stand still.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class BoostSystem final : public engine::IExecuteSystem {
public:
    explicit BoostSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};
