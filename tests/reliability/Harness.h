#pragma once
// What the attempts share: a fresh folder, the real game booted on it without a window and driven
// by the playtest driver, seeded mutations of bytes and of JSON documents, and the scale of a run.

#include "app/Application.h"
#include "engine/core/Clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace reliability {

/// The compiled resources: CINDERDEEP_RESOURCES from the environment, else the build's own.
std::filesystem::path ResourceFolder();

/// How many cases an attempt tries: `base` times RELIABILITY_SCALE (1 when unset).
int Cases(int base);
/// RELIABILITY_SCALE is above 1: the long form of an attempt.
bool LongForm();

/// A folder of its own under the temporary one, removed with the object.
class Folder final {
public:
    explicit Folder(const std::string& name);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The real game on a data folder, started as the driver starts it; `play` runs driver commands.
class Game final {
public:
    Game(const std::filesystem::path& data, const std::filesystem::path& resources, std::uint64_t seed,
         bool cheats = false);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs one driver command line, such as "bot 20"; false (with the reason) when it failed.
    bool Play(const std::string& line, std::string* failure = nullptr);
    /// The bot for at most `seconds`, stopping early in the first frame after which `stop` holds.
    void PlayBot(float seconds, const std::function<bool()>& stop);
    /// The game has asked to end, as the cheats' reset does: a real program would be gone.
    bool ended();
    /// Seconds of the local clock since the start, skips included.
    double seconds() const;
    Application& app() { return *_app; }

private:
    engine::ManualClock _clock;
    engine::Ticks _start;
    std::unique_ptr<Application> _app;
    std::ostringstream _out;
    struct Drive;
    std::unique_ptr<Drive> _drive;
};

/// Seeded damage to a byte string: flipped bits, changed and inserted bytes, cut ends, repeated
/// and dropped runs. Says what it did in `what`.
std::string MutateBytes(std::string bytes, std::mt19937_64& random, std::string* what);

/// Seeded damage to a JSON document that keeps it JSON: one value somewhere in it deleted, set to
/// an edge number, to another type or to null, or an array entry repeated or swapped.
void MutateJson(nlohmann::json& document, std::mt19937_64& random, std::string* what);

}  // namespace reliability
