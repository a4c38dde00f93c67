#pragma once
/// Reads the keys of one content table into the game's JSON, checking each value as it goes.
/// Every key read is ticked off; Done() refuses the keys left over, so a misspelt key is a
/// mistake and never silently a default.

#include "content/Catalogue.h"
#include "content/Diagnostics.h"
#include "content/Enums.h"
#include "content/Rooms.h"
#include "content/Texts.h"

#include <toml++/toml.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace content {

using Json = nlohmann::ordered_json;

/// What every reader needs: where mistakes go, the names to resolve and the keys to check.
struct Context {
    Diagnostics& diagnostics;
    const Catalogue& catalogue;
    const TextTable* english;  // none when the texts could not be read
    /// Each file's shared room legend, read once (so its mistakes are told once).
    std::map<const toml::table*, std::map<char, Symbol>> legends;
    /// The asset names ("sound", "effect", ...) that records may name; none while assets are read.
    const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>* assets = nullptr;
};

/// The value of one node, checked; each reports its own mistake and gives none.
namespace Value {
std::optional<int> Int(Context& context, const toml::node& node, std::string_view what);
std::optional<double> Number(Context& context, const toml::node& node, std::string_view what);
std::optional<bool> Bool(Context& context, const toml::node& node, std::string_view what);
std::optional<std::string> String(Context& context, const toml::node& node, std::string_view what);
std::optional<int> Enum(Context& context, const toml::node& node, const EnumDef& type, std::string_view what);
/// A bit set: one name, or an array of names, OR-ed together.
std::optional<int> Flags(Context& context, const toml::node& node, const EnumDef& type,
                         std::string_view what);
/// The string hash of a key that the English table must hold.
std::optional<int> Text(Context& context, const toml::node& node, std::string_view what);
std::optional<int> Sprite(Context& context, const toml::node& node, std::string_view what);
/// The name of an asset of `kind` ("sound", "effect"), which content/<kind>s/ must hold.
std::optional<std::string> Asset(Context& context, const toml::node& node, std::string_view kind,
                                 std::string_view what);
/// The id of the entry of `kind` that the node names.
std::optional<int> Ref(Context& context, const toml::node& node, std::string_view kind,
                       std::string_view what);
/// [x, y] or {x = ..., y = ...}; three components with `three`.
std::optional<Json> Vector(Context& context, const toml::node& node, bool three, std::string_view what);
}  // namespace Value

class Fields final {
public:
    /// `what` names the table in mistakes ("enemy 'slime'").
    Fields(Context& context, const toml::table& table, std::string what);

    Context& context() { return _context; }
    const std::string& what() const { return _what; }
    const toml::table& table() const { return _table; }
    Location Where() const;
    void Error(const toml::node& node, const std::string& reason);
    void Error(const std::string& reason);  // at the table itself

    bool Has(std::string_view key) const { return _table.contains(key); }
    /// The node of a key, ticked off; none when absent (a mistake too when `required`).
    const toml::node* Take(std::string_view key, bool required = false);

    std::optional<int> Int(std::string_view key, bool required = false);
    std::optional<double> Number(std::string_view key, bool required = false);
    std::optional<bool> Bool(std::string_view key);
    std::optional<std::string> String(std::string_view key, bool required = false);
    std::optional<int> Enum(std::string_view key, const EnumDef& type, bool required = false);
    std::optional<int> Ref(std::string_view key, std::string_view kind, bool required = false);

    /// Copies of a key into `out` under the same member name, when the key is present.
    void CopyInt(std::string_view key, Json& out);
    void CopyFloat(std::string_view key, Json& out);
    void CopyBool(std::string_view key, Json& out);
    void CopyString(std::string_view key, Json& out);
    void CopyEnum(std::string_view key, const EnumDef& type, Json& out);
    void CopyFlags(std::string_view key, const EnumDef& type, Json& out);
    void CopyText(std::string_view key, Json& out);
    void CopySprite(std::string_view key, Json& out);
    /// An asset's name, refused when no asset of `kind` has it.
    void CopyAsset(std::string_view key, std::string_view kind, Json& out);
    void CopyVector(std::string_view key, bool three, Json& out);
    /// A reference copied as an id into `member`; absent gives `absent` when that is set.
    void CopyRef(std::string_view key, std::string_view kind, Json& out, std::string_view member,
                 std::optional<int> absent = std::nullopt);

    /// The nested table of a key (a mistake when it is something else).
    const toml::table* Table(std::string_view key, bool required = false);
    /// The array of a key (a mistake when it is something else).
    const toml::array* Array(std::string_view key, bool required = false);

    /// Refuses every key that no reader took; `hint` (what the table does take) goes with each.
    void Done(std::string_view hint = {});

private:
    std::string Label(std::string_view key) const;

    Context& _context;
    const toml::table& _table;
    std::string _what;
    std::set<std::string, std::less<>> _taken;
};

}  // namespace content
