#pragma once
/// The files the local stand-ins keep in the world's data folder, as whole JSON documents.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class World;
}

namespace DataFiles {

/// The file of that name in the data folder; empty when the world has no data folder.
std::filesystem::path InDataFolder(const engine::World& world, std::string_view name);
/// None when there is no file (or no path); a discarded value when it cannot be read, is larger
/// than a megabyte, or is not JSON.
std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& file);
/// Replaces the file whole or not at all; false, and logged, when it could not. An empty path
/// writes nothing.
bool WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& document);

}  // namespace DataFiles
