#pragma once
/// Integer preferences kept in a small text file in the data folder, one "key=value" a line.
/// A missing or damaged file reads as empty; a damaged line is skipped.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Preferences final {
public:
    /// Reads the file now; later changes to it are not seen.
    explicit Preferences(std::filesystem::path file);

    std::optional<int> GetInt(const std::string& key) const;
    int GetInt(const std::string& key, int fallback) const { return GetInt(key).value_or(fallback); }
    bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
    /// Stores the value and writes the whole file; false (and the value kept in memory) when the
    /// write fails. Keys may not hold '=' or line breaks.
    bool SetInt(const std::string& key, int value);

private:
    std::filesystem::path _file;
    std::map<std::string, int> _values;
};

}  // namespace engine
