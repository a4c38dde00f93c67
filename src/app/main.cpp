// cinderdeep: the game.

#include "app/Application.h"
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Cinderdeep, a dungeon action game"};
    CommandLine::Options options;
    CommandLine::Add(cli, options);
    // The macro returns from main itself, with the exit code CLI11 chooses, on a help request or a
    // bad option, so no Application is built then.
    CLI11_PARSE(cli, argc, argv);
    try {
        Application application(CommandLine::ToApplication(options, argv[0]));
        application.Run();
    } catch (const StartupError& error) {
        std::fprintf(stderr, "cinderdeep: %s\n", error.what());
        return 1;
    }
    return 0;
}
