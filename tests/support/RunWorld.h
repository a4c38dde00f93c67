#pragma once
// A whole run in a world without a window, for the tests and the benchmarks: the game's own
// system list over a library of the caller's own, real physics and the battle's view templates,
// a dungeon scene that provides the views' root, a save file in a fresh folder, and the loading
// overlay played by the frame itself.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AllSystems.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "profile/save/SaveFile.h"
#include "support/RoomRows.h"

namespace testing_support {

/// A behaviour that hosts the scene routines in the boot scene.
class Host final : public engine::Behaviour {};

class RunWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit RunWorld(std::uint64_t seed);
    ~RunWorld();
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    /// Adds the room of the map (RoomRows.h) to the library under that id; the id is returned.
    int AddRoom(int id, const std::vector<std::string>& rows, const Legend& legend = {});
    /// The profile's start-up: library defaults where there is no file, then the system list.
    void Start();

    /// One frame: the systems, then the overlay's part of the loading handshake, then the engine.
    void Frame();
    /// Frames until the condition holds or the time is up; whether it holds.
    template <class Condition>
    bool RunUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    /// The joystick held that way; a zero direction lets it go.
    void Steer(engine::Vec2 direction);

    LevelState levelState() { return contexts.global().levelState()->value; }
    SceneState sceneState() {
        return contexts.global().hasSceneState() ? contexts.global().sceneState()->value : SceneState::NONE;
    }
    int CountGame(const engine::Matcher& matcher) { return contexts.game().GetGroup(matcher).count(); }

    std::filesystem::path folder;
    engine::ManualClock clock{0};
    engine::Random random;
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    Contexts contexts;
    engine::World world;
    std::unique_ptr<SaveFile> saveFile;
    std::unique_ptr<AllSystems> systems;
    Host* host = nullptr;
};

}  // namespace testing_support
