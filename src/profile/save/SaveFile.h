#pragma once
/// The save file in the persistent data folder, "temp.zuv": reading it whole, replacing it whole,
/// and keeping a copy of a file that could not be used. A save either replaces the file
/// completely or leaves the old one as it was; a failed write is logged and play goes on.
///
/// The count of completed writes lets a caller tell whether a save that holds its change has
/// reached the disk since (the store purchases are confirmed only then).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The file exists but can't be read: start-up stops with this message rather than start a new
/// profile over the player's.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFile final {
public:
    static constexpr std::string_view FILE_NAME = "temp.zuv";
    /// Copies of files that could not be used whole are kept as temp.zuv.damaged, .damaged.1, ...
    static constexpr std::string_view DAMAGED_NAME = "temp.zuv.damaged";

    explicit SaveFile(std::filesystem::path dataFolder);

    const std::filesystem::path& path() const { return _path; }
    /// Something is at the path (a file, or whatever else may block it).
    bool Exists() const;
    /// Larger than any save: not one, and not to be loaded into memory.
    bool IsOversized() const;
    /// The whole file, or none when there is none. Throws SaveFileError when it can't be read.
    std::optional<std::string> Read() const;
    /// Replaces the file; false (and logged) when it could not be written.
    bool Write(std::string_view bytes);
    bool Delete();
    /// Keeps a copy of the file under the first free damaged name; logs where, or why not.
    void KeepDamagedCopy(std::string_view reason);

    /// Completed writes since this object was made.
    std::uint64_t writes() const { return _writes; }

private:
    std::filesystem::path _path;
    std::uint64_t _writes = 0;
};
