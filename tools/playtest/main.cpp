// cinderdeep-playtest: boots the real game and drives it from a script of commands (a file, or
// standard input), at 60 simulated frames a second, as fast as the machine goes. Standard output
// carries only the JSON lines of `state` and `controls`; the log goes to standard error.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "playtest/Driver.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* DEFAULT_NOW = "2026-01-05T10:00:00";
constexpr std::uint64_t DEFAULT_SEED = 1;
// Returned for a bad --now, an unreadable script and a StartupError; EXIT_COMMAND means that
// RunScript returned false.
constexpr int EXIT_STARTUP = 1;
constexpr int EXIT_COMMAND = 2;

/// A fresh folder for one run's data, removed when the run ends.
class TemporaryFolder final {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string;
        // afterwards it holds the real folder name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cinderdeep-playtest-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw StartupError("Cannot make a temporary data folder");
        path = pattern;
    }
    // The error_code overload reports a failed removal without throwing, which matters when this
    // runs while a StartupError unwinds.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // Two copies would both remove the same folder, so there is one owner.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Drives the game from a script of touches; see the command list in the docs"};
    CommandLine::Options options;
    CommandLine::Add(cli, options);
    std::string now = DEFAULT_NOW;
    bool render = false;
    std::optional<std::string> scriptFile;
    cli.add_option("--now", now, "the local clock at the start")->capture_default_str();
    cli.add_flag("--render", render, "draw, off screen, so that shot works");
    cli.add_option("script", scriptFile, "the commands (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    std::optional<engine::Ticks> start = engine::ParseIsoTicks(now);
    if (!start) {
        std::fprintf(stderr, "cinderdeep-playtest: --now takes YYYY-MM-DDTHH:MM:SS, not %s\n", now.c_str());
        return EXIT_STARTUP;
    }
    std::ifstream file;
    if (scriptFile) {
        file.open(*scriptFile);
        if (!file) {
            std::fprintf(stderr, "cinderdeep-playtest: cannot read %s\n", scriptFile->c_str());
            return EXIT_STARTUP;
        }
    }
    // The last argument decides who wins: 1 replaces a video driver already set in the
    // environment, while 0 below keeps an audio driver already set.
    if (render) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    // The application keeps only a pointer to this clock and the driver shares it, so it is
    // declared first and outlives both.
    engine::ManualClock clock(*start);
    try {
        // Declared ahead of the application, so the folder is removed only after the application
        // is destroyed. It stays empty when a data folder was given, and that folder is left in
        // place.
        std::optional<TemporaryFolder> temporary;
        if (!options.dataDir) {
            temporary.emplace();
            options.dataDir = temporary->path.string();
        }
        // Filled in before ToApplication reads the options, so the driver and the application
        // options start from the same seed, and runs without a seed all use 1.
        if (!options.seed) options.seed = DEFAULT_SEED;
        ApplicationOptions applicationOptions = CommandLine::ToApplication(options, argv[0]);
        applicationOptions.window = render;
        applicationOptions.sound = false;
        applicationOptions.clock = &clock;
        Application application(applicationOptions);
        Driver driver(application, clock, *options.seed, std::cout);
        bool done = driver.RunScript(scriptFile ? static_cast<std::istream&>(file) : std::cin, std::cerr);
        return done ? EXIT_SUCCESS : EXIT_COMMAND;
    } catch (const StartupError& error) {
        std::fprintf(stderr, "cinderdeep-playtest: %s\n", error.what());
        return EXIT_STARTUP;
    }
}
