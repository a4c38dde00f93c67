#include "library/StringHash.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::uint32_t HASH_START = 5381;
constexpr std::uint32_t HASH_STEP = 33;
constexpr std::uint32_t SECOND_FACTOR = 1566083941;
constexpr char32_t REPLACEMENT = 0xFFFD;

/// Walks UTF-8 text as UTF-16 code units. A malformed or truncated sequence, an overlong form or a
/// surrogate written in UTF-8 counts as one U+FFFD for its first byte, as decoders do.
class Utf16Units {
public:
    explicit Utf16Units(std::string_view text) : _text(text) {}

    /// The next unit, or 0 at the end of the text.
    std::uint16_t Next() {
        if (_pendingLow != 0) return std::exchange(_pendingLow, 0);
        if (_at >= _text.size()) return 0;
        const char32_t point = DecodeOne();
        if (point < 0x10000) return static_cast<std::uint16_t>(point);
        const char32_t offset = point - 0x10000;
        _pendingLow = static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF));
        return static_cast<std::uint16_t>(0xD800 + (offset >> 10));
    }

private:
    char32_t DecodeOne() {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        int length = 0;
        char32_t point = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++_at;
            return lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, least = 0x10000;
        } else {
            ++_at;
            return REPLACEMENT;
        }
        if (_at + static_cast<std::size_t>(length) > _text.size()) {
            ++_at;
            return REPLACEMENT;
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_text[_at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80) {
                ++_at;
                return REPLACEMENT;
            }
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            ++_at;
            return REPLACEMENT;
        }
        _at += static_cast<std::size_t>(length);
        return point;
    }

    std::string_view _text;
    std::size_t _at = 0;
    std::uint16_t _pendingLow = 0;
};

}  // namespace

int StringHash(std::string_view utf8) {
    std::uint32_t first = HASH_START;
    std::uint32_t second = HASH_START;
    Utf16Units units(utf8);
    while (true) {
        const std::uint16_t even = units.Next();
        if (even == 0) break;
        first = (first * HASH_STEP) ^ even;
        const std::uint16_t odd = units.Next();
        if (odd == 0) break;
        second = (second * HASH_STEP) ^ odd;
    }
    // Unsigned arithmetic wraps modulo 2^32; the conversion to int is modular since C++20.
    return static_cast<int>(first + second * SECOND_FACTOR);
}
