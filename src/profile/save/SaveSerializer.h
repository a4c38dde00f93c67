#pragma once
/// The bytes of the save file: one MessagePack document whose root is a SaveData record.
/// Writing gives exactly one form for every value: records and lists with their shortest array
/// header, integers in their shortest form, floats always as float32 (even when whole), nil for
/// a missing record or list and for a reserved key. Reading takes any valid MessagePack form of a
/// field: an integer of any width or sign that fits the field, float32 or float64 (or an
/// integer) for a float, any array or map header. A record read from a shorter array leaves its
/// later fields at zero; a longer one has its extra elements skipped.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "profile/save/SaveRecords.h"

/// The bytes are not a save document: truncated, not MessagePack, a field of the wrong type, or
/// beyond the reader's bounds.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveSerializer {

/// The reader's bounds, so that a hostile or broken file can't make it allocate without limit or
/// recurse deeply. A real save is a few kilobytes and five levels deep.
constexpr std::size_t MAX_DOCUMENT_BYTES = 1 << 20;
constexpr std::size_t MAX_ELEMENTS = 1 << 16;  // of one array or map
constexpr std::size_t MAX_DEPTH = 16;

/// What a read found: the root (none when it is nil) and how many bytes followed the document.
struct Document {
    std::optional<SaveData> root;
    std::size_t trailingBytes = 0;
};

std::string Serialize(const SaveData& data);

/// Throws SaveFormatError when the bytes hold no document of the save's shape.
Document Deserialize(std::string_view bytes);

}  // namespace SaveSerializer
