/*
 * Hashes text by its UTF-16 code units instead of its UTF-8 bytes: the text is first re-encoded,
 * then the units at even and odd positions feed two separate running values, which are combined at
 * the end.
 */
#include "content/Hash.h"

#include <vector>

namespace content {
namespace {

// Content files are valid UTF-8 (the TOML reader refuses anything else).
std::vector<std::uint16_t> Utf16(std::string_view utf8) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (code >= 0x10000) {
            // Splits a code point beyond 16 bits into a surrogate pair: U+1F600 leaves 0xF600,
            // which gives 0xD83D and 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
    }
    return units;
}

}  // namespace

std::int32_t StringHash(std::string_view utf8) {
    constexpr std::uint32_t SEED = 5381;
    constexpr std::uint32_t MIX = 1566083941;
    std::vector<std::uint16_t> units = Utf16(utf8);
    // Unsigned, so that overflow wraps; in signed arithmetic it would be undefined.
    std::uint32_t first = SEED;
    std::uint32_t second = SEED;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        // A zero unit ends the hash, so text after it does not count.
        if (units[i] == 0) break;
        first = (first * 33) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        second = (second * 33) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(first + second * MIX);
}

}  // namespace content
