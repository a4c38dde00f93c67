// cinderdeep-sheets RESOURCES OUT: contact sheets of every model and icon, drawn off screen.

#include "engine/platform/Window.h"
#include "sheets/Sheets.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    CLI::App app{"Draws every model and icon of a resource folder into PNG contact sheets."};
    sheets::Options options;
    app.add_option("resources", options.resources, "a compiled resource folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("out", options.out, "the folder the sheets go into")->required();
    CLI11_PARSE(app, argc, argv);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // never a window on a desktop
    try {
        for (const auto& page : sheets::DrawSheets(options)) fmt::print("{}\n", page.string());
    } catch (const engine::PlatformError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
