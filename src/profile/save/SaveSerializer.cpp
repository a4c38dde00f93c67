/*
 * Turns a SaveData into MessagePack bytes and back by walking the key list of each record. Writer
 * and Reader are both visitors that a record's Keys calls field by field, so the order of the
 * fields in Keys is the file format: a field's place in the list is its index in the array.
 * Writing recurses through Writer's overloads straight into the buffer. Reading first unpacks the
 * whole document into a tree of objects, then ReadValue picks a branch by the field's type and
 * gives each nested record a Reader of its own. Data that doesn't fit ends the read with a
 * SaveFormatError.
 */
#include "profile/save/SaveSerializer.h"

#include <fmt/format.h>
#include <msgpack.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A record type: one that lists its keys.
template <typename T>
concept Record = requires(T& record) {
    T::Keys(record, [](auto&) {});
};

// ---- Writing -----------------------------------------------------------------------------------

using Packer = msgpack::packer<msgpack::sbuffer>;

// Reserved keys are counted too, because they take a place in the written array.
struct KeyCounter {
    int count = 0;
    template <typename Field>
    void operator()(const Field&) {
        ++count;
    }
};

template <Record R>
int KeyCount() {
    // Counted once for each record type, on a default record, so the list of keys must not depend
    // on a record's contents.
    static const int count = [] {
        KeyCounter counter;
        const R record{};
        R::Keys(record, counter);
        return counter.count;
    }();
    return count;
}

// Packer keeps no bytes back, so the raw float bytes written to the buffer land in order between
// the packed values.
class Writer {
public:
    Writer(Packer& packer, msgpack::sbuffer& buffer) : _packer(packer), _buffer(buffer) {}

    // The nil holds the place of the reserved key, so that the fields after it keep their index.
    void operator()(ReservedKey) { _packer.pack_nil(); }
    void operator()(bool value) { value ? _packer.pack_true() : _packer.pack_false(); }
    void operator()(int value) { _packer.pack_int(value); }
    void operator()(std::int64_t value) { _packer.pack_int64(value); }
    /// Always float32, even when whole: the packer would write a whole float as an integer.
    void operator()(float value) {
        constexpr char FLOAT32 = '\xca';
        // The bits follow the marker with the highest byte first, as MessagePack demands: 1.0f is
        // 0x3F800000 and becomes CA 3F 80 00 00.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        const char bytes[] = {FLOAT32, static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                              static_cast<char>(bits >> 8), static_cast<char>(bits)};
        _buffer.write(bytes, sizeof bytes);
    }
    void operator()(ColorType value) { _packer.pack_int(static_cast<int>(value)); }

    template <Record R>
    void operator()(const R& record) {
        // The header must match the number of calls that Keys makes next; one too many or too few
        // would shift everything that follows in the document.
        _packer.pack_array(static_cast<std::uint32_t>(KeyCount<R>()));
        R::Keys(record, *this);
    }

    template <typename T>
    void operator()(const std::optional<T>& value) {
        // A missing list is nil while an empty one is an array of length 0, so the two stay
        // distinct when read back.
        if (value)
            (*this)(*value);
        else
            _packer.pack_nil();
    }

    template <typename T>
    void operator()(const std::vector<T>& list) {
        _packer.pack_array(static_cast<std::uint32_t>(list.size()));
        // The cast gives the element its declared type even where the list hands out a proxy, as
        // std::vector<bool> may, so that the right overload is chosen.
        for (const auto& element : list) (*this)(static_cast<const T&>(element));
    }

    void operator()(const std::map<int, int>& map) {
        _packer.pack_map(static_cast<std::uint32_t>(map.size()));
        // The map is walked in key order, so equal maps give equal bytes.
        for (const auto& [key, value] : map) {
            _packer.pack_int(key);
            _packer.pack_int(value);
        }
    }

private:
    Packer& _packer;
    msgpack::sbuffer& _buffer;  // the packer's own, for the float32 form
};

// ---- Reading -----------------------------------------------------------------------------------

const char* TypeName(msgpack::type::object_type type) {
    switch (type) {
        case msgpack::type::NIL:
            return "nil";
        case msgpack::type::BOOLEAN:
            return "a bool";
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            return "an integer";
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return "a float";
        case msgpack::type::STR:
            return "a text";
        case msgpack::type::ARRAY:
            return "an array";
        case msgpack::type::MAP:
            return "a map";
        default:
            return "binary data";
    }
}

[[noreturn]] void Fail(const char* expected, const msgpack::object& found) {
    throw SaveFormatError(fmt::format("expected {}, found {}", expected, TypeName(found.type)));
}

// The unpacker files every integer by its sign, whatever its width in the file, so two cases are
// enough. The range is tested in 64 bits before narrowing: 2147483648 read as an int falls through
// to Fail instead of wrapping to a negative number.
template <typename Int>
Int ReadInteger(const msgpack::object& object, const char* name) {
    if (object.type == msgpack::type::POSITIVE_INTEGER) {
        if (object.via.u64 <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return static_cast<Int>(object.via.u64);
    } else if (object.type == msgpack::type::NEGATIVE_INTEGER) {
        if (object.via.i64 >= static_cast<std::int64_t>(std::numeric_limits<Int>::min()))
            return static_cast<Int>(object.via.i64);
    }
    Fail(name, object);
}

class Reader;

// Declared ahead because Reader and ReadValue call each other.
template <typename T>
void ReadValue(const msgpack::object& object, T& field);

/// Reads the elements of one record's array into its fields, key by key.
class Reader {
public:
    explicit Reader(const msgpack::object_array& elements) : _elements(elements) {}

    // The element is passed over without a look at its type.
    void operator()(ReservedKey) { ++_key; }

    template <typename Field>
    void operator()(Field& field) {
        // Past the end of a short array the field is left alone and keeps the value that ReadValue
        // gave the fresh record.
        if (_key < _elements.size) ReadValue(_elements.ptr[_key], field);
        ++_key;
    }

private:
    const msgpack::object_array& _elements;
    std::uint32_t _key = 0;
};

template <typename T>
void ReadValue(const msgpack::object& object, T& field) {
    // Only an optional accepts nil; in the other branches it is a type error. A type that matches
    // no earlier branch is read as a list.
    if constexpr (IsOptional<T>::value) {
        if (object.type == msgpack::type::NIL) {
            field.reset();
        } else {
            field.emplace();
            ReadValue(object, *field);
        }
    } else if constexpr (Record<T>) {
        if (object.type != msgpack::type::ARRAY) Fail("a record", object);
        // Reset first, so that fields a short array doesn't reach can't keep values from before.
        field = T{};
        T::Keys(field, Reader(object.via.array));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (object.type != msgpack::type::BOOLEAN) Fail("a bool", object);
        field = object.via.boolean;
    } else if constexpr (std::is_same_v<T, int>) {
        field = ReadInteger<int>(object, "an int32");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = ReadInteger<std::int64_t>(object, "an int64");
    } else if constexpr (std::is_same_v<T, ColorType>) {
        // Only the int32 range is tested here; SaveRepair::Fit deals with numbers that are no
        // colour.
        field = static_cast<ColorType>(ReadInteger<int>(object, "a colour"));
    } else if constexpr (std::is_same_v<T, float>) {
        if (object.type == msgpack::type::FLOAT32 || object.type == msgpack::type::FLOAT64) {
            // The unpacker widens a float32 to f64 as well, so one read serves both forms.
            // Infinities and NaN pass the range test and stay what they are.
            const double value = object.via.f64;
            // A double beyond the float range has no float; converting it would be undefined.
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
                Fail("a float32 value", object);
            field = static_cast<float>(value);
        } else {
            // Large integers are rounded to the nearest float: 16777217 becomes 16777216.
            field = static_cast<float>(ReadInteger<std::int64_t>(object, "a float"));
        }
    } else if constexpr (std::is_same_v<T, std::map<int, int>>) {
        if (object.type != msgpack::type::MAP) Fail("a map", object);
        field.clear();
        for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
            const msgpack::object_kv& entry = object.via.map.ptr[i];
            // When a key occurs twice, the later entry wins.
            field[ReadInteger<int>(entry.key, "an int32 key")] =
                ReadInteger<int>(entry.val, "an int32 value");
        }
    } else {
        if (object.type != msgpack::type::ARRAY) Fail("an array", object);
        field.clear();
        // The size comes from the file, but Deserialize's limit has already held it to
        // MAX_ELEMENTS.
        field.reserve(object.via.array.size);
        for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
            // Read into a local, since an element of a std::vector<bool> can't be bound to a plain
            // reference.
            typename T::value_type element{};
            ReadValue(object.via.array.ptr[i], element);
            field.push_back(element);
        }
    }
}

}  // namespace

namespace SaveSerializer {

std::string Serialize(const SaveData& data) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Writer writer(packer, buffer);
    writer(data);
    return std::string(buffer.data(), buffer.size());
}

Document Deserialize(std::string_view bytes) {
    if (bytes.size() > MAX_DOCUMENT_BYTES)
        throw SaveFormatError(
            fmt::format("{} bytes is beyond the save's bound of {}", bytes.size(), MAX_DOCUMENT_BYTES));
    // The bounds are, in order, for arrays, maps, texts, binary data, extensions and depth.
    const msgpack::unpack_limit limit(MAX_ELEMENTS, MAX_ELEMENTS, MAX_DOCUMENT_BYTES, MAX_DOCUMENT_BYTES,
                                      MAX_DOCUMENT_BYTES, MAX_DEPTH);
    std::size_t offset = 0;
    // Owns the memory of the object tree, so it has to outlive the ReadValue call.
    msgpack::object_handle handle;
    // Only the unpacking is wrapped, to turn the library's exceptions into SaveFormatError;
    // ReadValue throws that type itself.
    try {
        handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
    } catch (const std::exception& error) {
        throw SaveFormatError(fmt::format("not a MessagePack document: {}", error.what()));
    }
    Document document;
    ReadValue(handle.get(), document.root);
    // The unpacker leaves offset just past the document: 100 bytes with a document of 90 give 10.
    document.trailingBytes = bytes.size() - offset;
    return document;
}

}  // namespace SaveSerializer
