/*
 * Runs the headless game on a manual clock for the reliability tests and makes the damaged input
 * they feed it. Game joins an application and a driver that share one clock and one seed; text
 * commands go through Play and free play through PlayBot. MutateBytes and MutateJson draw each
 * choice from the caller's generator, so the same seed gives the same damage, and they describe
 * the edit for the failure message. An environment variable scales how many cases run.
 */
#include "reliability/Harness.h"

#include "engine/platform/Platform.h"
#include "playtest/Driver.h"
#include "support/Headless.h"

#include <unistd.h>
#include <cstdlib>

namespace reliability {

namespace {

constexpr const char* NOW = "2026-01-05T10:00:00";

/// A value that rules read as a count, a size, a time or a chance, at its edges.
nlohmann::json EdgeValue(std::mt19937_64& random) {
    // Mixes numbers with wrong types. 1000000000 still fits a 32-bit int, while 1e30 is beyond any
    // 64-bit integer. A draw of 9 gives null.
    switch (random() % 10) {
        case 0:
            return 0;
        case 1:
            return -1;
        case 2:
            return 1;
        case 3:
            return 1000000000;
        case 4:
            return -1000000000;
        case 5:
            return 0.5;
        case 6:
            return 1e30;
        case 7:
            return "x";
        case 8:
            return nlohmann::json::array();
        default:
            return nullptr;
    }
}

/// Every place in the document where a value sits, as JSON pointers.
void CollectPlaces(const nlohmann::json& node, const nlohmann::json::json_pointer& at,
                   std::vector<nlohmann::json::json_pointer>& places) {
    // Parents come before their children: {"a":[5]} gives /a and /a/0. The root is not listed, so
    // each place has a parent, which MutateJson relies on.
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            places.push_back(at / key);
            CollectPlaces(child, at / key, places);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            places.push_back(at / i);
            CollectPlaces(node[i], at / i, places);
        }
    }
}

}  // namespace

std::filesystem::path ResourceFolder() {
    // The environment variable wins over the path compiled in under the same name.
    const char* folder = std::getenv("CINDERDEEP_RESOURCES");
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path(CINDERDEEP_RESOURCES);
}

namespace {

int Scale() {
    const char* scale = std::getenv("RELIABILITY_SCALE");
    // atoi gives 0 for text that is no number, and max lifts that and negative values to 1, so the
    // scale can't reduce a test to no cases.
    return scale != nullptr ? std::max(1, std::atoi(scale)) : 1;
}

}  // namespace

int Cases(int base) {
    return base * Scale();
}

bool LongForm() {
    return Scale() > 1;
}

Folder::Folder(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("cinderdeep-" + name + "-XXXXXX")).string();
    // mkdtemp writes the real name over the six X's, so it needs a writable buffer, and pattern
    // holds the folder's path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

Folder::~Folder() {
    // The overload with an error code reports failure without throwing a filesystem error; an
    // exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

struct Game::Drive {
    Drive(Application& app, engine::ManualClock& clock, std::uint64_t seed, std::ostream& out)
        : driver(app, clock, seed, out) {}
    Driver driver;
};

Game::Game(const std::filesystem::path& data, const std::filesystem::path& resources, std::uint64_t seed,
           bool cheats)
    : _clock(*engine::ParseIsoTicks(NOW)), _start(_clock.Now()) {
    ApplicationOptions options = testing_support::HeadlessOptions(data, resources, _clock, seed);
    options.cheats = cheats;
    _app = testing_support::StartHeadless(options);
    // Made last, because the driver takes a reference to the running application.
    _drive = std::make_unique<Drive>(*_app, _clock, seed, _out);
}

Game::~Game() {
    // The driver goes first, as it was built on a reference to the application.
    _drive.reset();
    _app.reset();
}

// Splits the line at whitespace, so "bot 12" becomes two words. Only a CommandError turns into
// false and a message; other exceptions reach the caller, which lets a test tell a refused command
// from a game that stopped.
bool Game::Play(const std::string& line, std::string* failure) {
    std::istringstream words(line);
    std::vector<std::string> command;
    for (std::string word; words >> word;) command.push_back(word);
    try {
        _drive->driver.Run(command);
        return true;
    } catch (const CommandError& error) {
        if (failure != nullptr) *failure = error.what();
        return false;
    }
}

void Game::PlayBot(float seconds, const std::function<bool()>& stop) {
    _drive->driver.Bot(seconds, stop);
}

bool Game::ended() {
    return _app->platform().quitRequested();
}

double Game::seconds() const {
    // Time on the manual clock, not the time the test took.
    return static_cast<double>(_clock.Now() - _start) / static_cast<double>(engine::TICKS_PER_SECOND);
}

std::string MutateBytes(std::string bytes, std::mt19937_64& random, std::string* what) {
    // An earlier cut may have left no bytes; index 0 then avoids a division by zero.
    auto at = [&](std::size_t size) { return size == 0 ? 0 : static_cast<std::size_t>(random() % size); };
    const int edits = 1 + static_cast<int>(random() % 3);
    std::ostringstream said;
    for (int e = 0; e < edits; ++e) {
        const std::size_t i = at(bytes.size());
        switch (random() % 6) {
            case 0:
                if (!bytes.empty()) bytes[i] = static_cast<char>(bytes[i] ^ (1 << (random() % 8)));
                said << "flip@" << i << ' ';
                break;
            case 1:
                if (!bytes.empty()) bytes[i] = static_cast<char>(random() & 0xFF);
                said << "set@" << i << ' ';
                break;
            case 2:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                             static_cast<char>(random() & 0xFF));
                said << "insert@" << i << ' ';
                break;
            case 3:
                // Keeps the first i bytes, so i = 0 leaves an empty string for the edits that
                // follow.
                bytes.resize(i);
                said << "cut@" << i << ' ';
                break;
            case 4: {
                // Limited to what is left after i: with 10 bytes, i = 8 and a draw of 5, the
                // length is 2.
                const std::size_t length = std::min<std::size_t>(1 + random() % 16, bytes.size() - i);
                // The piece is doubled in place: "abcd" with i = 1 and length 2 becomes "abcbcd".
                bytes.insert(i, bytes.substr(i, length));
                said << "repeat@" << i << '+' << length << ' ';
                break;
            }
            default: {
                const std::size_t length = std::min<std::size_t>(1 + random() % 16, bytes.size() - i);
                bytes.erase(i, length);
                said << "drop@" << i << '+' << length << ' ';
                break;
            }
        }
    }
    // Each offset counts in the bytes as the edits before it left them, not in the original.
    if (what != nullptr) *what = said.str();
    return bytes;
}

void MutateJson(nlohmann::json& document, std::mt19937_64& random, std::string* what) {
    std::vector<nlohmann::json::json_pointer> places;
    CollectPlaces(document, nlohmann::json::json_pointer(), places);
    // An empty document or a bare value has no place to change; it stays as it is and what is not
    // written.
    if (places.empty()) return;
    const nlohmann::json::json_pointer place = places[random() % places.size()];
    nlohmann::json& parent = document[place.parent_pointer()];
    std::string said;
    switch (random() % 4) {
        case 0:
            if (parent.is_object()) {
                parent.erase(place.back());
            } else {
                // For an array the last part of the pointer is the index in decimal.
                parent.erase(parent.begin() + std::stoi(place.back()));
            }
            said = "delete";
            break;
        case 1:
            if (parent.is_array() && !parent.empty()) {
                // Copied first, because push_back may move the array's storage and leave a
                // reference into it dangling.
                const nlohmann::json copy = document[place];
                parent.push_back(copy);
                said = "repeat";
                break;
            }
            // An object can't hold a member twice, nor does the swap below apply to it, so under
            // an object draws 1 to 3 all end in setting an edge value.
            [[fallthrough]];
        case 2:
            if (parent.is_array() && parent.size() > 1) {
                std::swap(document[place], parent[random() % parent.size()]);
                said = "swap";
                break;
            }
            [[fallthrough]];
        default:
            // Replaces the whole subtree when the place holds an object or an array.
            document[place] = EdgeValue(random);
            said = "set " + document[place].dump();
            break;
    }
    if (what != nullptr) *what = said + " at " + place.to_string();
}

}  // namespace reliability
