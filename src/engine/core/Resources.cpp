/*
 * Turns resource names into files under one root folder. Locate checks the name first and then the
 * path with its links resolved, and Read goes through Locate before it touches a file.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Loads.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(fs::path root) {
    std::error_code ec;
    // Locate compares this path with the output of canonical, so links must be resolved here too.
    _root = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) _root = std::move(root);
}

std::optional<fs::path> Resources::Locate(std::string_view name) const {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    // Any ".." is refused, even in "a/../b", which would stay inside.
    for (const fs::path& part : relative) {
        if (part == "..") return std::nullopt;
    }
    std::error_code ec;
    const fs::path resolved = fs::canonical(_root / relative, ec);  // follows every link
    if (ec || !fs::is_regular_file(resolved, ec)) return std::nullopt;
    // The resolved file must still lie inside the folder.
    auto [rootEnd, _] = std::mismatch(_root.begin(), _root.end(), resolved.begin(), resolved.end());
    // Comparing whole path parts rather than text keeps /data2 from passing as inside /data.
    if (rootEnd != _root.end()) return std::nullopt;
    return resolved;
}

std::optional<std::string> Resources::Read(std::string_view name, std::string* error) const {
    const auto file = Locate(name);
    if (!file) {
        if (error) *error = "no resource " + std::string(name);
        return std::nullopt;
    }
    // Counted before the read, so a read that fails counts too.
    ++Loads::Counted().files;
    return Files::ReadAll(*file, error);
}

}  // namespace engine
