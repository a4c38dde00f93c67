#pragma once
/// The building blocks of every configuration record: how a value that the document may leave out
/// or give as `null` is held, the enumeration declaration that also gives each member's name, and
/// the member list from which a record's reader and writer follow.
///
/// Absent, `null` and empty stay apart: an absent member keeps the record's default, `null` gives
/// none (std::nullopt), `[]` gives an empty list. A `null` entry of a list of records stays an
/// empty slot of the list, so the check of a loaded library can name it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// A text of the document; none for `null` (and by default).
using LibString = std::optional<std::string>;
/// An array of numbers or texts; none for `null`.
template <typename T>
using LibArray = std::optional<std::vector<T>>;
/// A list of records; none for `null`; a `null` entry is an empty slot.
template <typename T>
using LibList = std::optional<std::vector<std::optional<T>>>;

/// The entries of a list that are there: walks a list of records skipping empty slots and a
/// missing list, so rules that take the check's word for the document stay short.
template <typename T>
class LibEntries {
public:
    explicit LibEntries(const LibList<T>& list) : _list(list ? &*list : nullptr) {}

    class Iterator {
    public:
        using Base = typename std::vector<std::optional<T>>::const_iterator;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(Base at, Base end) : _at(at), _end(end) { Skip(); }
        const T& operator*() const { return **_at; }
        const T* operator->() const { return &**_at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at != _end && !*_at) ++_at;
        }
        Base _at, _end;
    };

    Iterator begin() const { return _list ? Iterator(_list->begin(), _list->end()) : Iterator({}, {}); }
    Iterator end() const { return _list ? Iterator(_list->end(), _list->end()) : Iterator({}, {}); }

private:
    const std::vector<std::optional<T>>* _list;
};

/// The first entry of a list whose key equals the given one, or none: the library's lookups.
template <typename T, typename Field, typename Key>
const T* FindFirst(const LibList<T>& list, Field field, const Key& key) {
    for (const T& entry : LibEntries<T>(list)) {
        if (entry.*field == key) return &entry;
    }
    return nullptr;
}

// ---- Enumerations -------------------------------------------------------------------------------

/// One member of an enumeration declared with LIBRARY_ENUM.
template <typename E>
struct LibEnumMember {
    std::string_view name;
    E value;
};

namespace LibraryEnumText {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

constexpr std::size_t CountMembers(std::string_view declaration) {
    std::size_t count = 1;
    for (char c : declaration) count += c == ',' ? 1 : 0;
    return count;
}

constexpr std::int32_t ParseValue(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') throw "an enumeration member needs a plain number";
        value = value * 10 + (c - '0');
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

/// Splits "A = 0, B = 1" into its members; each must give its number.
template <typename E, std::size_t N>
constexpr std::array<LibEnumMember<E>, N> ParseMembers(std::string_view declaration) {
    std::array<LibEnumMember<E>, N> members{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = declaration.find(',');
        const std::string_view member = declaration.substr(0, comma);
        const std::size_t equals = member.find('=');
        if (equals == std::string_view::npos) throw "an enumeration member needs a plain number";
        members[i] = {Trim(member.substr(0, equals)), static_cast<E>(ParseValue(member.substr(equals + 1)))};
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
    }
    return members;
}

}  // namespace LibraryEnumText

/// Declares a scoped 32-bit enumeration whose members all give their numbers, and its member table
/// `EnumMembers(Name{})`, so that a member's name is written only once. The names are what the
/// document and the sprite and resource names use.
#define LIBRARY_ENUM(Name, ...)                                                                         \
    enum class Name : std::int32_t { __VA_ARGS__ };                                                     \
    inline constexpr auto Name##Members =                                                               \
        LibraryEnumText::ParseMembers<Name, LibraryEnumText::CountMembers(#__VA_ARGS__)>(#__VA_ARGS__); \
    constexpr const auto& EnumMembers(Name) {                                                           \
        return Name##Members;                                                                           \
    }                                                                                                   \
    constexpr std::string_view EnumTypeName(Name) {                                                     \
        return #Name;                                                                                   \
    }

/// The name of the member that has exactly this value, or none.
template <typename E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& member : EnumMembers(E{})) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

/// The member of that exact name (case-sensitive), or none.
template <typename E>
constexpr std::optional<E> EnumByName(std::string_view name) {
    for (const auto& member : EnumMembers(E{})) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

// ---- Record members -----------------------------------------------------------------------------

/// One member of a record: its name in the document and the field it fills.
template <typename Record, typename Field>
struct LibMember {
    std::string_view name;
    Field Record::*field;
};
// Spelled out for tools whose compilers do not yet deduce an aggregate's arguments.
template <typename Record, typename Field>
LibMember(std::string_view, Field Record::*) -> LibMember<Record, Field>;

#define LIBRARY_PARENS ()
#define LIBRARY_EXPAND(...) LIBRARY_EXPAND3(LIBRARY_EXPAND3(LIBRARY_EXPAND3(LIBRARY_EXPAND3(__VA_ARGS__))))
#define LIBRARY_EXPAND3(...) LIBRARY_EXPAND2(LIBRARY_EXPAND2(LIBRARY_EXPAND2(LIBRARY_EXPAND2(__VA_ARGS__))))
#define LIBRARY_EXPAND2(...) LIBRARY_EXPAND1(LIBRARY_EXPAND1(LIBRARY_EXPAND1(LIBRARY_EXPAND1(__VA_ARGS__))))
#define LIBRARY_EXPAND1(...) __VA_ARGS__
#define LIBRARY_MEMBER_LIST(Record, field, ...) \
    LibMember{#field, &Record::field} __VA_OPT__(, LIBRARY_MEMBER_AGAIN LIBRARY_PARENS(Record, __VA_ARGS__))
#define LIBRARY_MEMBER_AGAIN() LIBRARY_MEMBER_LIST

/// Lists a record's members once, in declaration order; the document names each after its field.
/// Reader, writer and formatter of the record follow from this list (LibraryFormat.h).
#define LIBRARY_MEMBERS(Record, ...)                                                 \
    constexpr auto LibraryMembers(const Record*) {                                   \
        return std::tuple{LIBRARY_EXPAND(LIBRARY_MEMBER_LIST(Record, __VA_ARGS__))}; \
    }
