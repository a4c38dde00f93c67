/*
 * Reads and writes whole JSON documents by path, where an empty path stands for a world without a
 * data folder and goes through both calls without an error.
 */
#include "services/local/DataFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace DataFiles {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

}  // namespace

std::filesystem::path InDataFolder(const engine::World& world, std::string_view name) {
    const std::filesystem::path& folder = world.dataFolder();
    return folder.empty() ? std::filesystem::path{} : folder / name;
}

std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& file) {
    if (file.empty() || !engine::Files::Exists(file)) return std::nullopt;
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAll(file, &error, MAX_FILE_BYTES);
    if (!text) {
        engine::Log::Warning("{}", error);
        // Distinct from none: the file exists, so the caller can tell a damaged document from a
        // first start.
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
    // With exceptions off, text that is not JSON gives a discarded value instead of a throw.
    return nlohmann::ordered_json::parse(*text, nullptr, false);
}

bool WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& document) {
    // Having nowhere to write is no failure, so nothing is logged.
    if (file.empty()) return true;
    std::string error;
    if (engine::Files::WriteAll(file, document.dump(2) + "\n", &error)) return true;
    engine::Log::Error("{} cannot be written: {}", file.string(), error);
    return false;
}

}  // namespace DataFiles
