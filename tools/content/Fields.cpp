/*
 * Checks values from content tables and copies them into JSON. The functions in Value check a
 * single node and know nothing of its key, so they serve array elements as well. Fields wraps them
 * for one table: it finds the node by key, ticks the key off, and passes a label for mistakes. A
 * failed check is reported where it is found and comes back as none, so callers need not report it
 * again. After the last read, Done goes through the table once more and refuses the keys never
 * asked for.
 */
#include "content/Fields.h"

#include "content/Source.h"
#include "library/StringHash.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace content {
namespace Value {
namespace {

// Places the mistake at the node itself, which for a bad array element is more exact than the
// whole array.
void Refuse(Context& context, const toml::node& node, std::string_view what, const std::string& reason) {
    context.diagnostics.Error(Where(node), fmt::format("{}: {}", what, reason));
}

}  // namespace

// Takes integer nodes only: 2.0 is refused, not converted.
std::optional<int> Int(Context& context, const toml::node& node, std::string_view what) {
    const auto* value = node.as_integer();
    if (!value) {
        Refuse(context, node, what, "must be a whole number");
        return std::nullopt;
    }
    // The range is checked in 64 bits, before the value is narrowed. After narrowing it would be
    // too late: 3000000000 would already have become -1294967296.
    std::int64_t number = value->get();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        Refuse(context, node, what, "is out of the 32-bit range");
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<double> Number(Context& context, const toml::node& node, std::string_view what) {
    // A whole number is welcome wherever a real one is, so designers may write 3 for 3.0.
    if (const auto* whole = node.as_integer()) return static_cast<double>(whole->get());
    // TOML allows `inf` and `nan`, but JSON has no way to write them, so they stop here.
    if (const auto* real = node.as_floating_point(); real && std::isfinite(real->get())) return real->get();
    Refuse(context, node, what, "must be a finite number");
    return std::nullopt;
}

std::optional<bool> Bool(Context& context, const toml::node& node, std::string_view what) {
    if (const auto* value = node.as_boolean()) return value->get();
    Refuse(context, node, what, "must be true or false");
    return std::nullopt;
}

std::optional<std::string> String(Context& context, const toml::node& node, std::string_view what) {
    if (const auto* value = node.as_string()) return value->get();
    Refuse(context, node, what, "must be a string");
    return std::nullopt;
}

std::optional<int> Enum(Context& context, const toml::node& node, const EnumDef& type,
                        std::string_view what) {
    // String has already reported a node of another type, so a bare number gets "must be a string"
    // and no list of names.
    std::optional<std::string> name = String(context, node, what);
    if (!name) return std::nullopt;
    std::optional<int> value = type.Find(*name);
    if (!value)
        Refuse(context, node, what,
               fmt::format("'{}' is no {}; one of: {}", *name, type.name, type.Choices()));
    return value;
}

// Names worth 1 and 4 give 5. Naming a member twice changes nothing, and an empty array gives 0.
std::optional<int> Flags(Context& context, const toml::node& node, const EnumDef& type,
                         std::string_view what) {
    if (!node.is_array()) return Enum(context, node, type, what);
    int bits = 0;
    // One bad name spoils the whole set, but the loop goes on, so every wrong name is reported at
    // its own place.
    bool valid = true;
    for (const toml::node& element : *node.as_array()) {
        std::optional<int> bit = Enum(context, element, type, what);
        valid = valid && bit.has_value();
        bits |= bit.value_or(0);
    }
    return valid ? std::optional<int>(bits) : std::nullopt;
}

// Gives the hash of the key, not the translated text.
std::optional<int> Text(Context& context, const toml::node& node, std::string_view what) {
    std::optional<std::string> key = String(context, node, what);
    if (!key) return std::nullopt;
    // Without an English table the key is hashed unchecked, so that unreadable texts do not bring
    // a mistake for every key as well.
    if (context.english && !context.english->Has(*key)) {
        Refuse(context, node, what, fmt::format("text key '{}' is not in the English table", *key));
        return std::nullopt;
    }
    return StringHash(*key);
}

std::optional<int> Sprite(Context& context, const toml::node& node, std::string_view what) {
    std::optional<std::string> name = String(context, node, what);
    if (!name) return std::nullopt;
    // Without asset names the check is skipped. With them, a missing "sprite" set is treated like
    // a set that lacks the name.
    if (context.assets) {
        auto sprites = context.assets->find("sprite");
        if (sprites == context.assets->end() || !sprites->second.contains(*name)) {
            Refuse(context, node, what,
                   fmt::format("there is no sprite named '{}' (sprites/{}.svg)", *name, *name));
            return std::nullopt;
        }
    }
    return StringHash(*name);
}

std::optional<std::string> Asset(Context& context, const toml::node& node, std::string_view kind,
                                 std::string_view what) {
    std::optional<std::string> name = String(context, node, what);
    // Leaves early for two reasons: the node was no string, which is already reported, or there
    // are no asset names to check against. Unlike Sprite, this gives the name itself and not its
    // hash.
    if (!name || !context.assets) return name;
    auto names = context.assets->find(kind);
    if (names == context.assets->end() || !names->second.contains(*name)) {
        Refuse(context, node, what,
               fmt::format("there is no {} named '{}' ({}s/{}.toml)", kind, *name, kind, *name));
        return std::nullopt;
    }
    return name;
}

// Gives the id the catalogue holds for the name, so the JSON refers to other entries by number
// while content files use names.
std::optional<int> Ref(Context& context, const toml::node& node, std::string_view kind,
                       std::string_view what) {
    std::optional<std::string> name = String(context, node, what);
    if (!name) return std::nullopt;
    const Entry* entry = context.catalogue.Find(kind, *name);
    if (!entry) {
        Refuse(context, node, what, fmt::format("there is no {} named '{}'", kind, *name));
        return std::nullopt;
    }
    return entry->id;
}

// Both forms give the same JSON: [1, 2] and { x = 1, y = 2 } become {"x": 1.0, "y": 2.0}.
std::optional<Json> Vector(Context& context, const toml::node& node, bool three, std::string_view what) {
    static constexpr const char* AXES[] = {"x", "y", "z"};
    const std::size_t size = three ? 3 : 2;
    Json vector = Json::object();
    if (const toml::array* array = node.as_array(); array && array->size() == size) {
        for (std::size_t i = 0; i < size; ++i) {
            std::optional<double> component = Number(context, *array->get(i), what);
            // Number has reported the component, and the half-filled vector is dropped.
            if (!component) return std::nullopt;
            vector[AXES[i]] = *component;
        }
        return vector;
    }
    if (const toml::table* table = node.as_table()) {
        for (auto&& [axis, value] : *table) {
            bool known = false;
            // Only the first `size` axes count, so `z` is refused in a vector of two. An axis left
            // out of the table is left out of the result.
            for (std::size_t i = 0; i < size; ++i) known = known || axis.str() == AXES[i];
            if (!known) {
                Refuse(context, value, what, fmt::format("'{}' is no axis of this vector", axis.str()));
                return std::nullopt;
            }
            std::optional<double> component = Number(context, value, what);
            if (!component) return std::nullopt;
            vector[std::string(axis.str())] = *component;
        }
        return vector;
    }
    // Reached by a node of another type and also by an array of the wrong length, such as [1, 2]
    // where three are wanted.
    Refuse(context, node, what,
           three ? "must be [x, y, z] or { x = ..., y = ..., z = ... }"
                 : "must be [x, y] or { x = ..., y = ... }");
    return std::nullopt;
}

}  // namespace Value

// Keeps references to the context and the table, so both must outlive this object. Only the name
// is its own.
Fields::Fields(Context& context, const toml::table& table, std::string what)
    : _context(context), _table(table), _what(std::move(what)) {}

Location Fields::Where() const {
    // The qualifier is needed: inside the class, plain `Where` finds this member and not the free
    // function.
    return content::Where(_table);
}

void Fields::Error(const toml::node& node, const std::string& reason) {
    _context.diagnostics.Error(content::Where(node), fmt::format("{}: {}", _what, reason));
}

void Fields::Error(const std::string& reason) {
    _context.diagnostics.Error(Where(), fmt::format("{}: {}", _what, reason));
}

// Gives labels such as "enemy 'slime': `health`", to which the Value functions add the reason.
std::string Fields::Label(std::string_view key) const {
    return fmt::format("{}: `{}`", _what, key);
}

const toml::node* Fields::Take(std::string_view key, bool required) {
    // Ticked off before the value is looked at, so a key with a bad value is reported for that
    // value and not a second time as unknown.
    _taken.emplace(key);
    const toml::node* node = _table.get(key);
    if (!node && required) Error(fmt::format("`{}` is missing", key));
    return node;
}

// This reader and those after it follow one pattern: none means absent or refused. A refused value
// is always reported, an absent one only when `required`.
std::optional<int> Fields::Int(std::string_view key, bool required) {
    const toml::node* node = Take(key, required);
    return node ? Value::Int(_context, *node, Label(key)) : std::nullopt;
}

std::optional<double> Fields::Number(std::string_view key, bool required) {
    const toml::node* node = Take(key, required);
    return node ? Value::Number(_context, *node, Label(key)) : std::nullopt;
}

std::optional<std::string> Fields::String(std::string_view key, bool required) {
    const toml::node* node = Take(key, required);
    return node ? Value::String(_context, *node, Label(key)) : std::nullopt;
}

std::optional<bool> Fields::Bool(std::string_view key) {
    const toml::node* node = Take(key);
    return node ? Value::Bool(_context, *node, Label(key)) : std::nullopt;
}

std::optional<int> Fields::Enum(std::string_view key, const EnumDef& type, bool required) {
    const toml::node* node = Take(key, required);
    return node ? Value::Enum(_context, *node, type, Label(key)) : std::nullopt;
}

std::optional<int> Fields::Ref(std::string_view key, std::string_view kind, bool required) {
    const toml::node* node = Take(key, required);
    return node ? Value::Ref(_context, *node, kind, Label(key)) : std::nullopt;
}

// Leaves `out` without the member when the key is absent or its value refused; no default is
// written. The other copies do the same, apart from CopyRef with `absent`.
void Fields::CopyInt(std::string_view key, Json& out) {
    if (auto value = Int(key)) out[std::string(key)] = *value;
}

void Fields::CopyFloat(std::string_view key, Json& out) {
    if (auto value = Number(key)) out[std::string(key)] = *value;
}

void Fields::CopyBool(std::string_view key, Json& out) {
    if (auto value = Bool(key)) out[std::string(key)] = *value;
}

void Fields::CopyString(std::string_view key, Json& out) {
    if (auto value = String(key)) out[std::string(key)] = *value;
}

void Fields::CopyEnum(std::string_view key, const EnumDef& type, Json& out) {
    if (auto value = Enum(key, type)) out[std::string(key)] = *value;
}

// Flags has no reader by key in this class, so the node is taken and checked directly, as in the
// copies that follow.
void Fields::CopyFlags(std::string_view key, const EnumDef& type, Json& out) {
    if (const toml::node* node = Take(key))
        if (auto value = Value::Flags(_context, *node, type, Label(key))) out[std::string(key)] = *value;
}

void Fields::CopyText(std::string_view key, Json& out) {
    if (const toml::node* node = Take(key))
        if (auto value = Value::Text(_context, *node, Label(key))) out[std::string(key)] = *value;
}

void Fields::CopySprite(std::string_view key, Json& out) {
    if (const toml::node* node = Take(key))
        if (auto value = Value::Sprite(_context, *node, Label(key))) out[std::string(key)] = *value;
}

void Fields::CopyAsset(std::string_view key, std::string_view kind, Json& out) {
    if (const toml::node* node = Take(key))
        if (auto value = Value::Asset(_context, *node, kind, Label(key))) out[std::string(key)] = *value;
}

void Fields::CopyVector(std::string_view key, bool three, Json& out) {
    if (const toml::node* node = Take(key))
        if (auto value = Value::Vector(_context, *node, three, Label(key))) out[std::string(key)] = *value;
}

void Fields::CopyRef(std::string_view key, std::string_view kind, Json& out, std::string_view member,
                     std::optional<int> absent) {
    // Asks for the key first because Ref gives none both for an absent key and for an unknown
    // name. Only a truly absent key may get `absent`; a misspelt name stays a mistake.
    if (!Has(key)) {
        Take(key);
        if (absent) out[std::string(member)] = *absent;
        return;
    }
    if (auto id = Ref(key, kind)) out[std::string(member)] = *id;
}

const toml::table* Fields::Table(std::string_view key, bool required) {
    const toml::node* node = Take(key, required);
    if (!node) return nullptr;
    if (!node->is_table()) Error(*node, fmt::format("`{}` must be a table", key));
    // Null for a node of another type as well, so callers test one pointer for both cases.
    return node->as_table();
}

// An empty array is not null, so a caller can tell it from an absent key.
const toml::array* Fields::Array(std::string_view key, bool required) {
    const toml::node* node = Take(key, required);
    if (!node) return nullptr;
    if (!node->is_array()) Error(*node, fmt::format("`{}` must be an array", key));
    return node->as_array();
}

// Call it after the last read, since a key read later would already have been refused. It reports
// every leftover key, not just the first.
void Fields::Done(std::string_view hint) {
    for (auto&& [key, value] : _table) {
        if (_taken.contains(key.str())) continue;
        std::string reason = fmt::format("{}: unknown key '{}'", _what, key.str());
        if (!hint.empty()) reason += fmt::format(" ({})", hint);
        // Points at the key and not at its value, since the key is what was misspelt.
        _context.diagnostics.Error(content::Where(key), std::move(reason));
    }
}

}  // namespace content
