#pragma once
/// Whole-file access for the save file, preferences and the resource folder.
/// Every call reports failure instead of throwing; the reason goes into `error` when asked for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

using Path = std::filesystem::path;

constexpr std::size_t NO_LIMIT = static_cast<std::size_t>(-1);

bool Exists(const Path& path);

/// The whole file as bytes; none when it can't be opened or read, or is larger than maxBytes.
std::optional<std::string> ReadAll(const Path& path, std::string* error = nullptr,
                                   std::size_t maxBytes = NO_LIMIT);

/// Replaces the file whole or not at all: writes a temporary file beside it, flushes it to the
/// disk, then renames it over the old one. On failure (disk full, read-only folder) the old file
/// is untouched, the temporary file is removed and false is returned.
bool WriteAll(const Path& path, std::string_view bytes, std::string* error = nullptr);

/// Deletes the file; true also when there was nothing to delete.
bool Delete(const Path& path, std::string* error = nullptr);

/// Copies the file to the first free name of `stem`, `stem.1`, `stem.2` ... in its folder, never
/// overwriting one; returns the name used, or none on failure.
std::optional<Path> CopyAside(const Path& path, const Path& stem, std::string* error = nullptr);

}  // namespace engine::Files
