/*
 * Sorts each added system into the lists of the steps it implements, then runs a step by walking
 * its list in order of adding.
 */
#include "engine/entities/Systems.h"

namespace engine {

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    // One system may enter several lists. These raw pointers are taken before the move below
    // empties `system`, and stay valid while _systems owns the object.
    if (auto* step = dynamic_cast<IInitializeSystem*>(system.get())) _initialize.push_back(step);
    if (auto* step = dynamic_cast<IExecuteSystem*>(system.get())) _execute.push_back(step);
    if (auto* step = dynamic_cast<ICleanupSystem*>(system.get())) _cleanup.push_back(step);
    if (auto* step = dynamic_cast<ITearDownSystem*>(system.get())) _tearDown.push_back(step);
    _systems.push_back(std::move(system));
    return *this;
}

void Systems::Initialize() {
    for (IInitializeSystem* system : _initialize) system->Initialize();
}

void Systems::Execute() {
    for (IExecuteSystem* system : _execute) system->Execute();
}

void Systems::Cleanup() {
    for (ICleanupSystem* system : _cleanup) system->Cleanup();
}

void Systems::TearDown() {
    for (ITearDownSystem* system : _tearDown) system->TearDown();
}

}  // namespace engine
