#pragma once
// Runs playtest commands, one a line, on a running game at 60 simulated frames a second. Only
// touches, focus and the clock reach the game. Each failure names its line.

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

class Application;

class CommandError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver final {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr float DEFAULT_UNTIL_SECONDS = 30.0f;

    Driver(Application& application, engine::ManualClock& clock, std::uint64_t seed, std::ostream& out);

    /// Runs every line of the stream; false after the first failure, which is written to `log`
    /// with its line number.
    bool RunScript(std::istream& script, std::ostream& log);
    /// One command; throws CommandError.
    void Run(const std::vector<std::string>& words);

    void Frames(int count);
    void Seconds(float seconds);

    /// Plays until the run it took part in has ended and the main menu shows, or the time is up,
    /// or, when given, `stop` holds after a frame.
    void Bot(float seconds, const std::function<bool()>& stop = {});

private:
    void Until(const std::string& key, const std::string& value, float seconds);
    void Tap(const std::string& path);
    void Monkey(float seconds);
    /// The game has asked to end (the cheats' reset): nothing more is played.
    bool Ended() const;
    void PrintState();
    void PrintControls();

    Application& _app;
    engine::ManualClock& _clock;
    engine::Random _random;  // the monkey's own, so it never moves the game's draws
    std::ostream& _out;
    engine::Vec2 _finger{0.0f};
    bool _down = false;
};
