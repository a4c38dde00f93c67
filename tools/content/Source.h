#pragma once
/// Reading content files: parsing with positions, and the place of a value or key for mistakes.

#include "content/Diagnostics.h"

#include <toml++/toml.h>

#include <filesystem>
#include <optional>

namespace content {

/// The parsed file, or none after reporting its syntax mistake.
std::optional<toml::table> ParseFile(const std::filesystem::path& file, Diagnostics& diagnostics);

Location Where(const toml::source_region& region);
inline Location Where(const toml::node& node) {
    return Where(node.source());
}
inline Location Where(const toml::key& key) {
    return Where(key.source());
}

}  // namespace content
