#pragma once
/// The whole game in one object: the device, the world and its scenes, the services, the boot
/// screen and the start-up controller, for the game's own program and for the playtest driver.
/// Construction does everything that can refuse a start (the window, the configuration and its
/// check, the save file) and throws StartupError with one clear message when it must; the save
/// file is never written before the start has gone through.

#include "engine/core/Clock.h"
#include "engine/core/Pause.h"
#include "engine/core/Random.h"
#include "engine/core/Touch.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Platform;
class World;
}  // namespace engine
class BootstrapController;

class StartupError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ApplicationOptions {
    std::optional<std::filesystem::path> dataDir;  // none: the user's own data folder
    std::filesystem::path resources;
    glm::ivec2 size{540, 960};
    bool cheats = false;
    std::optional<std::uint64_t> seed;  // none: unpredictable
    bool window = true;                 // false: no window and no drawing
    bool sound = true;
    /// The local clock; none: the device's. A manual clock is the caller's to move.
    engine::LocalClock* clock = nullptr;
};

class Application final {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame of this many real seconds and shows it.
    void Frame(float seconds = FRAME_SECONDS);
    /// Frames paced to the display until the window is closed.
    void Run();

    engine::World& world() { return *_world; }
    engine::Platform& platform() { return *_platform; }
    engine::TouchQueue& touches() { return _touches; }
    engine::ApplicationPause& pause() { return _pause; }
    BootstrapController& bootstrap() { return *_bootstrap; }
    const std::filesystem::path& dataFolder() const;
    /// Whether it draws (a window, on screen or off).
    bool draws() const;
    /// The picture last drawn, as PNG; false without drawing.
    bool SaveScreen(const std::filesystem::path& file, std::string* error) const;

private:
    struct Parts;

    // Declared first, so that it is set before anything else is made.
    std::chrono::steady_clock::time_point _launched = std::chrono::steady_clock::now();
    bool _pictureShown = false;  // the first drawn frame has been presented and its time logged
    ApplicationOptions _options;
    std::unique_ptr<engine::Platform> _platform;
    engine::SystemClock _systemClock;
    engine::Random _random;
    engine::TouchQueue _touches;
    engine::ApplicationPause _pause;
    std::unique_ptr<Parts> _parts;
    std::unique_ptr<engine::World> _world;
    BootstrapController* _bootstrap = nullptr;
};
