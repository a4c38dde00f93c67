/*
 * Loads TOML text and turns read and syntax failures into diagnostics with a place, so callers
 * need only test for an empty result.
 */
#include "content/Source.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

namespace content {

std::optional<toml::table> ParseFile(const std::filesystem::path& file, Diagnostics& diagnostics) {
    std::string error;
    std::optional<std::string> text = engine::Files::ReadAll(file, &error);
    if (!text) {
        diagnostics.Error({file.string(), 0}, fmt::format("cannot read the file: {}", error));
        return std::nullopt;
    }
    try {
        // The path given here ends up in the source regions, where Where finds it.
        return toml::parse(*text, file.string());
    } catch (const toml::parse_error& mistake) {
        diagnostics.Error(Where(mistake.source()), std::string(mistake.description()));
        return std::nullopt;
    }
}

Location Where(const toml::source_region& region) {
    // A region without a path gives an empty file name.
    return {region.path ? *region.path : std::string(), static_cast<int>(region.begin.line)};
}

}  // namespace content
