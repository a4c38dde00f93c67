/*
 * Loads key=value lines into a map at construction and answers reads from that map. SetInt changes
 * the map and then writes the file anew from all of it, so lines skipped while loading are lost at
 * the next successful save, and keys come out in sorted order.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {
constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} * 1024;  // preferences are a handful of lines
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (!Files::Exists(_file)) return;
    std::string error;
    const auto text = Files::ReadAll(_file, &error, MAX_FILE_BYTES);
    if (!text) {
        Log::Warning("preferences unreadable, using defaults: {}", error);
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        int value = 0;
        const char* begin = line.data() + equals + 1;
        const char* end = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        // The number must fill the rest of the line: "a=12x" is skipped, and so is a value too
        // large for an int.
        if (ec != std::errc() || ptr != end) continue;
        // When a key is repeated, its last valid line wins.
        _values[line.substr(0, equals)] = value;
    }
}

std::optional<int> Preferences::GetInt(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

bool Preferences::SetInt(const std::string& key, int value) {
    // Such a key would not survive a reload: "a=b" set to 1 is written as "a=b=1", which splits at
    // the first '=' and leaves "b=1" as the value.
    if (key.empty() || key.find_first_of("=\r\n") != std::string::npos) return false;
    _values[key] = value;
    std::string text;
    for (const auto& [k, v] : _values) text += k + "=" + std::to_string(v) + "\n";
    std::string error;
    if (!Files::WriteAll(_file, text, &error)) {
        Log::Warning("preferences not saved: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
