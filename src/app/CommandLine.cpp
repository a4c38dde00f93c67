/*
 * Declares the shared command-line options and turns the parsed values into ApplicationOptions.
 * Add binds each option to a field of Options, so that object must outlive the parsing;
 * ToApplication is called afterwards and refuses a malformed size.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace CommandLine {
namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

// Both numbers must fill their side of the first x completely. "540x960" gives 540 and 960;
// "540x960px" stops at the p and is refused, as is "540x960x2". Negative numbers parse but fall
// below the minimum side, and "32x960" fails for the same reason.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    glm::ivec2 size{0};
    auto [endW, errW] = std::from_chars(text.data(), text.data() + x, size.x);
    auto [endH, errH] = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.y);
    if (errW != std::errc{} || errH != std::errc{} || endW != text.data() + x ||
        endH != text.data() + text.size()) {
        return std::nullopt;
    }
    if (size.x < MIN_SIDE || size.y < MIN_SIDE || size.x > MAX_SIDE || size.y > MAX_SIDE) return std::nullopt;
    return size;
}

}  // namespace

void Add(CLI::App& cli, Options& options) {
    cli.add_option("--data-dir", options.dataDir, "the persistent data folder");
    cli.add_option("--resources", options.resources,
                   "the resource folder (default: the one beside the program)");
    cli.add_option("--size", options.size, "screen size in pixels, WxH")->capture_default_str();
    cli.add_flag("--cheats", options.cheats, "the developer cheats");
    cli.add_option("--seed", options.seed, "seed of the random generator");
}

ApplicationOptions ToApplication(const Options& options, const char* program) {
    ApplicationOptions application;
    if (options.dataDir) application.dataDir = *options.dataDir;
    // A program path of "bin/game" gives "bin/resources"; a bare "game" has no parent, which
    // leaves "resources" relative to the working directory.
    application.resources = options.resources ? std::filesystem::path(*options.resources)
                                              : std::filesystem::path(program).parent_path() / "resources";
    std::optional<glm::ivec2> size = ParseSize(options.size);
    if (!size) throw StartupError("--size takes WxH in pixels, such as 540x960, not " + options.size);
    application.size = *size;
    application.cheats = options.cheats;
    application.seed = options.seed;
    return application;
}

}  // namespace CommandLine
