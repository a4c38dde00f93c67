#pragma once
/// The options that the game and the playtest driver share: data folder, resource folder, screen
/// size, cheats and seed.

#include "app/Application.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace CommandLine {

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::string size = "540x960";
    bool cheats = false;
    std::optional<std::uint64_t> seed;
};

void Add(CLI::App& cli, Options& options);
/// The application's options; the default resource folder is the one beside the program.
/// Throws StartupError for a size that is not WxH.
ApplicationOptions ToApplication(const Options& options, const char* program);

}  // namespace CommandLine
