/*
 * Plays a script against the game by queueing touches and stepping simulated time. RunScript cuts
 * the stream into words and hands them to Run, which checks their count and calls the command's
 * method; an exception from there ends the script. Game time passes through Frames, apart from
 * `skip`, which moves the clock alone, so touches are queued first and a Frames call then lets the
 * game take them in. `_finger` and `_down` carry the held finger from one command to the next, and
 * Bot steers with the same pair.
 */
#include "playtest/Driver.h"

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "playtest/BotSight.h"
#include "playtest/GameState.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

constexpr std::int64_t FINGER = 0;
constexpr std::int64_t SECOND_FINGER = 1;
constexpr float MONKEY_PAUSE = 0.1f;  // seconds between two of the monkey's moves

// The whole word must be the number: "1.5" passes, while "2s" leaves text behind the parsed part
// and throws. from_chars also reads "inf" and "nan", which could not be turned into a frame count,
// so the finite test is needed besides the error code.
float ParseSeconds(const std::string& word) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value) || value < 0.0f) {
        throw CommandError(fmt::format("'{}' is not a number of seconds", word));
    }
    return value;
}

// Differs from ParseSeconds in letting negative values through, as it reads coordinates.
float ParseNumber(const std::string& word) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw CommandError(fmt::format("'{}' is not a number", word));
    }
    return value;
}

// The counts include the command itself, so a command with one argument expects 2 words.
void Expect(const std::vector<std::string>& words, std::size_t least, std::size_t most, const char* usage) {
    if (words.size() < least || words.size() > most) throw CommandError(fmt::format("usage: {}", usage));
}

/// The value as written, read as JSON when it is JSON, else as a text.
nlohmann::ordered_json Expected(const std::string& value) {
    // The last argument turns exceptions off, so text that is no JSON comes back as a discarded
    // value. Thus 3 becomes a number and null a JSON null, while BATTLE stays a text.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json(value) : parsed;
}

}  // namespace

// The application, the clock and the output stream are held by reference and must outlive the
// driver. The same seed gives the monkey the same series of draws.
Driver::Driver(Application& application, engine::ManualClock& clock, std::uint64_t seed, std::ostream& out)
    : _app(application), _clock(clock), _random(seed), _out(out) {}

// The clock moves before the frame runs, so code that reads the clock and code that uses the
// frame's delta see the same step.
void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _clock.AdvanceSeconds(FRAME);
        _app.Frame(FRAME);
    }
}

// Rounds to whole frames: 0.5 seconds plays 30, and 0.008 seconds plays none.
void Driver::Seconds(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool Driver::RunScript(std::istream& script, std::ostream& log) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // The cut comes before the split, so a # inside an argument also starts a comment. Blank
        // and comment lines still count towards the number in the log.
        if (auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        try {
            Run(words);
        } catch (const std::exception& error) {
            log << fmt::format("line {}: {}: {}\n", number, words.front(), error.what());
            return false;
        }
        // A game that asks to end (the cheats' reset) ends the script there, as it ends the program.
        if (_app.platform().quitRequested()) {
            log << fmt::format("line {}: the game has ended\n", number);
            return true;
        }
    }
    return true;
}

// Arguments are single words split at white space, so neither a path nor a value can hold a space.
void Driver::Run(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    if (command == "wait") {
        Expect(words, 2, 2, "wait SECONDS");
        Seconds(ParseSeconds(words[1]));
    } else if (command == "until") {
        Expect(words, 3, 4, "until KEY VALUE [SECONDS]");
        Until(words[1], words[2], words.size() == 4 ? ParseSeconds(words[3]) : DEFAULT_UNTIL_SECONDS);
    } else if (command == "tap") {
        Expect(words, 2, 2, "tap PATH");
        Tap(words[1]);
    } else if (command == "press" || command == "move") {
        Expect(words, 3, 3, "press X Y");
        _finger = {ParseNumber(words[1]), ParseNumber(words[2])};
        if (command == "press") {
            if (_down) throw CommandError("the finger is already down");
            _app.touches().Down(FINGER, _finger);
            _down = true;
        } else {
            if (!_down) throw CommandError("no finger is down");
            _app.touches().Move(FINGER, _finger);
        }
        // A frame follows each touch command, so the game takes in this touch before the next
        // command queues another.
        Frames(1);
    } else if (command == "release") {
        Expect(words, 1, 1, "release");
        if (!_down) throw CommandError("no finger is down");
        _app.touches().Up(FINGER, _finger);
        _down = false;
        Frames(1);
    } else if (command == "focus") {
        Expect(words, 2, 2, "focus on|off");
        if (words[1] != "on" && words[1] != "off") throw CommandError("focus takes on or off");
        _app.pause().FocusChanged(words[1] == "on", _app.touches());
        // From here the finger counts as lifted: the script has to press again, and a `release`
        // would throw.
        if (words[1] == "off") _down = false;
        Frames(1);
    } else if (command == "skip") {
        Expect(words, 2, 2, "skip SECONDS");
        // No frame runs here. The next one finds the clock further on by the whole skip, though
        // its own delta is still one FRAME.
        _clock.AdvanceSeconds(ParseSeconds(words[1]));
    } else if (command == "bot") {
        Expect(words, 2, 2, "bot SECONDS");
        Bot(ParseSeconds(words[1]));
    } else if (command == "monkey") {
        Expect(words, 2, 2, "monkey SECONDS");
        Monkey(ParseSeconds(words[1]));
    } else if (command == "state") {
        Expect(words, 1, 1, "state");
        PrintState();
    } else if (command == "controls") {
        Expect(words, 1, 1, "controls");
        PrintControls();
    } else if (command == "shot") {
        Expect(words, 2, 2, "shot FILE");
        std::string error;
        if (!_app.SaveScreen(words[1], &error)) throw CommandError(error);
    } else {
        throw CommandError(fmt::format("no such command: {}", command));
    }
}

// The state is read before any frame is played, so a value that already holds costs no time and a
// limit of 0 still tests once. The default of 30 seconds allows 1800 frames between the first test
// and the last. Values are compared as JSON, so `until run null` waits for the run to be gone.
void Driver::Until(const std::string& key, const std::string& value, float seconds) {
    const nlohmann::ordered_json expected = Expected(value);
    const int limit = static_cast<int>(std::lround(seconds / FRAME));
    for (int frame = 0;; ++frame) {
        nlohmann::ordered_json state = GameState::Read(Contexts::sharedInstance(), _app.world());
        // Fails at once, as waiting out the limit on a misspelt key would hide the mistake.
        if (!state.contains(key)) throw CommandError(fmt::format("the state has no key {}", key));
        if (state[key] == expected) return;
        if (frame >= limit) {
            throw CommandError(
                fmt::format("{} is still {} after {} seconds", key, state[key].dump(), seconds));
        }
        Frames(1);
    }
}

void Driver::Tap(const std::string& path) {
    engine::Selectable* control = engine::Controls::Find(_app.world(), path);
    if (control == nullptr) throw CommandError(fmt::format("no active control at {}", path));
    engine::UiRect* rect = control->gameObject().Get<engine::UiRect>();
    engine::Vec2 at = rect != nullptr ? rect->ScreenCenter() : engine::Vec2(0.0f);
    _app.touches().Down(FINGER, at);
    // The press gets a frame of its own, so the game sees the finger down before it sees it
    // lifted.
    Frames(1);
    _app.touches().Up(FINGER, at);
    Frames(1);
}

// Random moves until the frame budget is spent or the game asks to end. The start point is drawn
// before the kind of move, even for a focus change that does not use it; adding, dropping or
// reordering draws changes what a given seed plays.
void Driver::Monkey(float seconds) {
    const glm::ivec2 screen = engine::Ui::Of(_app.world()).screenSize();
    auto point = [&] {
        return engine::Vec2(_random.Range(0.0f, static_cast<float>(screen.x)),
                            _random.Range(0.0f, static_cast<float>(screen.y)));
    };
    const int pause = static_cast<int>(std::lround(MONKEY_PAUSE / FRAME));
    int left = static_cast<int>(std::lround(seconds / FRAME));
    engine::TouchQueue& touches = _app.touches();
    while (left > 0 && !Ended()) {
        engine::Vec2 at = point();
        switch (_random.Range(0, 5)) {
            case 0:  // a tap
                touches.Down(FINGER, at);
                Frames(1);
                touches.Up(FINGER, at);
                break;
            case 1:  // a double tap
                for (int i = 0; i < 2; ++i) {
                    touches.Down(FINGER, at);
                    Frames(1);
                    touches.Up(FINGER, at);
                    Frames(2);
                }
                break;
            case 2: {  // a drag
                engine::Vec2 to = point();
                touches.Down(FINGER, at);
                for (int step = 1; step <= 10; ++step) {
                    Frames(1);
                    // The steps go from a tenth of the way to the end point itself, so the finger
                    // is lifted where it last moved to.
                    touches.Move(FINGER, glm::mix(at, to, static_cast<float>(step) / 10.0f));
                }
                touches.Up(FINGER, to);
                break;
            }
            case 3:  // a second finger while the first is down
                touches.Down(FINGER, at);
                Frames(2);
                touches.Down(SECOND_FINGER, point());
                Frames(2);
                touches.Up(SECOND_FINGER, point());
                touches.Up(FINGER, at);
                break;
            default:  // away and back
                _app.pause().FocusChanged(false, touches);
                Frames(pause);
                _app.pause().FocusChanged(true, touches);
                break;
        }
        Frames(pause);
        // Each move is charged a flat 10 frames, 6 of pause and 4 for the move, whatever it
        // played: a tap takes 7 and a drag 16. So `monkey 10` makes 60 moves, and its real length
        // varies around 10 seconds.
        left -= pause + 4;
    }
    _down = false;
}

bool Driver::Ended() const {
    return _app.platform().quitRequested();
}

// Each frame the eyes read the game, bot::Decide picks an action from that sight and the memory,
// and the switch turns it into touches. Eyes and memory are made anew on each call, so nothing
// learnt carries over to the next `bot` command.
void Driver::Bot(float seconds, const std::function<bool()>& stop) {
    bot::Eyes eyes;
    bot::Memory memory;
    engine::TouchQueue& touches = _app.touches();
    if (_down) touches.Up(FINGER, _finger);  // the bot's finger starts lifted
    _down = false;
    const int limit = static_cast<int>(std::lround(seconds / FRAME));
    for (int frame = 0; frame < limit && !Ended(); ++frame) {
        const bot::Sight sight = eyes.Look(Contexts::sharedInstance(), _app.world());
        const bot::Action action = bot::Decide(sight, memory);
        switch (action.kind) {
            case bot::Action::Kind::DONE:
                return;
            case bot::Action::Kind::TAP:
                touches.Down(FINGER, action.point);
                Frames(1);
                // A tap plays two frames, one here and one after the switch, so the extra one is
                // counted against the limit.
                ++frame;
                touches.Up(FINGER, action.point);
                break;
            case bot::Action::Kind::STEER:
                // The finger first lands on the joystick's centre and stays there for a frame;
                // only then does it move, so the push is a drag from the centre. While it stays
                // down, later steers just move it.
                if (!_down) {
                    _finger = sight.joystick;
                    touches.Down(FINGER, _finger);
                    _down = true;
                    Frames(1);
                    ++frame;
                }
                _finger = action.point;
                touches.Move(FINGER, _finger);
                break;
            case bot::Action::Kind::LET_GO:
                if (_down) touches.Up(FINGER, _finger);
                _down = false;
                break;
            case bot::Action::Kind::WAIT:
                break;
        }
        Frames(1);
        // An empty function tests false, so without a `stop` only the limit, a DONE or the game's
        // end stops the loop. Leaving by break still reaches the lift below.
        if (stop && stop()) break;
    }
    if (_down) touches.Up(FINGER, _finger);
    _down = false;
}

void Driver::PrintState() {
    // dump() without an indent keeps the state on one line, and endl flushes it, so a program
    // reading the output gets it at once.
    _out << GameState::Read(Contexts::sharedInstance(), _app.world()).dump() << std::endl;
}

void Driver::PrintControls() {
    // Starts as an array, so that a screen without reachable controls prints [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::ControlInfo& control : engine::Controls::Reachable(_app.world())) {
        list.push_back({{"path", control.path}, {"text", control.text}});
    }
    _out << list.dump() << std::endl;
}
