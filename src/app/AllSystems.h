#pragma once
/// The frame's system list: every piece of game logic that runs per frame, in the one order in
/// which it runs — the profile's upkeep, the game clock, the run's state machine, the room
/// builder, the battle, the view spawning, the change events and the clean-up. Built once at
/// start-up, initialised once, then executed and cleaned up once a frame, never torn down.

#include <functional>
#include <string_view>

#include "app/TutorialSystem.h"
#include "battle/combat/CombatServices.h"
#include "ecs/Contexts.h"
#include "ecs/Feature.h"

class SaveFile;
namespace engine {
class Behaviour;
class LocalClock;
class Random;
class World;
}  // namespace engine

/// What the systems need of the application; all borrowed, and all must outlive the list.
struct SystemServices {
    engine::World& world;
    engine::Random& random;
    SaveFile& saveFile;
    const engine::LocalClock& clock;
    /// A behaviour of the boot scene, which runs the scene loads' routines.
    engine::Behaviour& routineHost;
    /// Plays a clip by name; left empty, the battle is silent.
    std::function<void(std::string_view clip)> playSound;
};

class AllSystems final : public Feature {
public:
    /// The screens are the boot screen's highlight and reward popup, which the tutorial's steps
    /// open; without them those steps only count as done.
    AllSystems(Contexts& contexts, const SystemServices& services, TutorialScreens tutorialScreens = {});

private:
    CombatServices _combat;  // the battle's hooks into random, sound, the walls and the save file
};
