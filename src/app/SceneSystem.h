#pragma once
/// Scene changes: each SceneAction request becomes a Scene record; while any record is pending
/// the loading overlay is asked to cover the screen (Loading START); once it has (PROGRESS) the
/// loads and unloads run as routines on the boot scene's host, and when none is pending any more
/// the overlay is let go (END). A loaded scene's controller is kept in its record and its state
/// announced through the Global SceneState.

#include <functional>
#include <string>

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/entities/Systems.h"
#include "engine/scene/Routine.h"

namespace engine {
class Behaviour;
class World;
}  // namespace engine

class SceneSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    /// `host` runs the routines: a behaviour of the boot scene, which is never unloaded.
    SceneSystem(Contexts& contexts, engine::World& world, engine::Behaviour& host);
    void Execute() override;
    /// Drops this frame's requests.
    void Cleanup() override;

    /// Loads the scene additively, then calls `complete` (when given) on a later frame.
    static engine::Routine LoadScene(engine::World& world, std::string name, std::function<void()> complete);
    /// Unloads the scene, then calls `complete` (when given) on a later frame.
    static engine::Routine UnloadScene(engine::World& world, std::string name,
                                       std::function<void()> complete);

private:
    void TakeRequests();
    void StartPending();
    void Loaded(const std::string& name);
    void Unloaded(const std::string& name);
    GlobalEntity* FindRecord(const std::string& name, SceneLoadState state);

    GlobalContext& _global;
    engine::World& _world;
    engine::Behaviour& _host;
    engine::Group<GlobalEntity>& _scenes;
    engine::Group<GlobalEntity>& _actions;
};
