#pragma once
/// Turns the run's experience into levels, and each level into an upgrade choice: while there is
/// a room in BATTLE (or PAUSE), experience beyond the current level's need raises the level and
/// owes one more upgrade; one owed upgrade a frame opens the choice (level state UPGRADE) and
/// heals the hero by the level-up heal.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class UpgradeLevelSystem final : public engine::IExecuteSystem {
public:
    explicit UpgradeLevelSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};
