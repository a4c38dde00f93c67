#pragma once
/// The readers of each kind of content entry. Each turns one entry's table into the game's
/// record (or records) and appends it to the library document, in the member the game reads.

#include "content/Catalogue.h"
#include "content/Fields.h"

namespace content {

/// One kind of named entry: the TOML table it sits under (`[enemy.slime]`) and its reader.
struct Kind {
    std::string_view key;  // "enemy"
    bool hasId;            // false: the entry is keyed by an enum member name instead (colours)
    void (*read)(Context& context, const Entry& entry, Json& library);
};

/// Every kind. Readers resolve names through the catalogue, never through another reader's
/// output, so the order only fixes the order of mistakes.
const std::vector<Kind>& Kinds();

/// The single records (`[globals]`, `[player]`, `[boost]`, `[rage]`), read straight into their
/// member of the same name.
struct Single {
    std::string_view key;
    void (*read)(Fields& fields, Json& out);
};
const std::vector<Single>& Singles();

namespace Records {
void Enemy(Context& context, const Entry& entry, Json& library);
void Bullet(Context& context, const Entry& entry, Json& library);
void Room(Context& context, const Entry& entry, Json& library);
void Dungeon(Context& context, const Entry& entry, Json& library);
void Drop(Context& context, const Entry& entry, Json& library);
void Npc(Context& context, const Entry& entry, Json& library);
void Item(Context& context, const Entry& entry, Json& library);
void Color(Context& context, const Entry& entry, Json& library);
void Upgrade(Context& context, const Entry& entry, Json& library);
void Talent(Context& context, const Entry& entry, Json& library);
void Sku(Context& context, const Entry& entry, Json& library);
void Offer(Context& context, const Entry& entry, Json& library);
void Group(Context& context, const Entry& entry, Json& library);
void Tutorial(Context& context, const Entry& entry, Json& library);

void Globals(Fields& fields, Json& out);
void Player(Fields& fields, Json& out);
void Boost(Fields& fields, Json& out);
void Rage(Fields& fields, Json& out);

/// `fixedUpgrades = [["a", "b", "c"], ...]`: upgrade choices that replace the first draws.
void FixedUpgrades(Context& context, const toml::node& node, Json& library);

/// Level and upgrade modules (shared by items, talents and upgrades).
Json LevelModule(Fields& fields);
Json UpgradeModule(Fields& fields);
/// `modules = [ {...}, ... ]` read with one of the two above.
Json Modules(Fields& owner, Json (*read)(Fields&));
}  // namespace Records

/// A whole-number table from a formula of `variable` or an explicit array, one value per
/// index from `first` to `last`; values are rounded to the nearest whole number (halves to even).
std::optional<std::vector<double>> NumberTable(Fields& fields, const toml::node& node,
                                               std::string_view variable, int first, int last, bool whole);

/// "kind 'name'" for mistakes.
std::string Describe(const Entry& entry);

}  // namespace content
