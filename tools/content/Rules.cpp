// The game's global rules: tuning, the hero, the gauges, drops, NPCs and item colours; and the
// pieces that several kinds share (modules, number tables).
#include "content/Formula.h"
#include "content/Records.h"
#include "content/Source.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

#include <cmath>

namespace content {

std::string Describe(const Entry& entry) {
    return fmt::format("{} '{}'", entry.kind, entry.name);
}

// Tries three shapes in turn: a list, one number for the whole range, then a formula in quotes.
// The result holds last - first + 1 values, so entry 0 of the table is the value at `first`, not
// at 0. A mistake gives none, and reading stops at the first bad value.
std::optional<std::vector<double>> NumberTable(Fields& fields, const toml::node& node,
                                               std::string_view variable, int first, int last, bool whole) {
    std::vector<double> table;
    // A range that is empty gives 0, not a negative count: for first 1 and last 0 only an empty
    // list fits, and a number or a formula gives an empty table.
    const int count = std::max(0, last - first + 1);
    if (const toml::array* array = node.as_array()) {
        if (static_cast<int>(array->size()) != count) {
            fields.Error(node, fmt::format("the list needs {} values ({} {} to {}), not {}", count, variable,
                                           first, last, array->size()));
            return std::nullopt;
        }
        for (const toml::node& element : *array) {
            std::optional<double> value = Value::Number(fields.context(), element, fields.what());
            if (!value) return std::nullopt;
            // In the default rounding mode nearbyint takes halves to the even side: 2.5 gives 2
            // and 3.5 gives 4.
            table.push_back(whole ? std::nearbyint(*value) : *value);
        }
        return table;
    }
    if (node.is_number()) {
        double value = *Value::Number(fields.context(), node, fields.what());
        table.assign(static_cast<std::size_t>(count), whole ? std::nearbyint(value) : value);
        return table;
    }
    const auto* formula = node.as_string();
    if (!formula) {
        fields.Error(node, "must be a number, a formula in quotes or a list of numbers");
        return std::nullopt;
    }
    // The formula runs once per index with `variable` set to n. The first failure returns, so a
    // formula that is wrong at each index is reported once.
    for (int n = first; n <= last; ++n) {
        FormulaResult result = Evaluate(formula->get(), {{std::string(variable), n}});
        if (!result.value) {
            fields.Error(node, fmt::format("formula '{}': {}", formula->get(), result.error));
            return std::nullopt;
        }
        table.push_back(whole ? std::nearbyint(*result.value) : *result.value);
    }
    return table;
}

namespace Records {
namespace {

// `copy` is a pointer to a Fields member function, so one loop serves CopyInt, CopyFloat and
// CopyBool; a key belongs in the list passed with its type's function.
void CopyEach(Fields& fields, Json& out, std::initializer_list<std::string_view> keys,
              void (Fields::*copy)(std::string_view, Json&)) {
    for (std::string_view key : keys) (fields.*copy)(key, out);
}

// Starts the record of Drop and Npc with the id and name already settled in the entry; what the
// table holds under `id` is taken but not used here.
Json Begin(Fields& fields, const Entry& entry) {
    fields.Take("id");
    return {{"id", entry.id}, {"name", entry.name}};
}

// Both module kinds name their effect by `stat` or by `logic`; what follows differs.
bool ModuleKind(Fields& fields, Json& out) {
    bool stat = fields.Has("stat");
    bool logic = fields.Has("logic");
    // Equal flags mean both keys or neither. The false returned then is the same as for a logic,
    // so the callers go on to read the logic's keys.
    if (stat == logic) {
        fields.Error("a module names either a `stat` or a `logic`");
        return false;
    }
    if (stat) {
        out["type"] = static_cast<int>(UpgradeType::STAT);
        if (auto value = fields.Enum("stat", Enums::STAT_TYPE)) out["statType"] = *value;
        if (auto value = fields.Enum("apply", Enums::UPGRADE_APPLY_TYPE)) out["applyType"] = *value;
    } else {
        out["type"] = static_cast<int>(UpgradeType::LOGIC);
        if (auto value = fields.Enum("logic", Enums::UPGRADE_LOGIC_TYPE)) out["logicType"] = *value;
    }
    return stat;
}

// `values = [a, b, c]` (a logic's up to three parameters) into member1..member3.
void Triple(Fields& fields, std::string_view key, std::string_view member, Json& out) {
    const toml::node* node = fields.Take(key);
    if (!node) return;
    const toml::array* array = node->as_array();
    if (!array || array->empty() || array->size() > 3) {
        fields.Error(*node, fmt::format("`{}` must be a list of one to three numbers", key));
        return;
    }
    // Members count from 1: `values = [5, 0.2]` with the member "value" sets value1 to 5 and
    // value2 to 0.2 and leaves value3 out. An element that is not a number is skipped without
    // shifting those after it.
    for (std::size_t i = 0; i < array->size(); ++i)
        if (auto value = Value::Number(fields.context(), *array->get(i), fields.what()))
            out[fmt::format("{}{}", member, i + 1)] = *value;
}

}  // namespace

Json UpgradeModule(Fields& fields) {
    Json out = Json::object();
    if (ModuleKind(fields, out)) {
        if (auto value = fields.Number("value", true)) out["value1"] = *value;
    } else {
        Triple(fields, "values", "value", out);
    }
    fields.Done();
    return out;
}

// Like UpgradeModule, but with a start value and a value per level. Two keys change shape with the
// kind: `perLevel` and `show` are single values for a stat and lists for a logic.
Json LevelModule(Fields& fields) {
    Json out = Json::object();
    fields.CopyBool("view", out);
    if (ModuleKind(fields, out)) {
        if (auto value = fields.Number("value", true)) out["startValue1"] = *value;
        if (auto value = fields.Number("perLevel")) out["levelValue1"] = *value;
        if (auto value = fields.Enum("show", Enums::STAT_VIEW_TYPE)) out["statView"] = *value;
    } else {
        // The two lists need not be equally long: `values = [10, 3]` with `perLevel = [2]` gives
        // startValue1 = 10, startValue2 = 3 and levelValue1 = 2.
        Triple(fields, "values", "startValue", out);
        Triple(fields, "perLevel", "levelValue", out);
        if (const toml::node* show = fields.Take("show")) {
            const toml::array* views = show->as_array();
            if (!views || views->size() > 3)
                fields.Error(*show, "`show` must be a list of up to three stat views");
            for (std::size_t i = 0; views && i < views->size(); ++i)
                if (auto view =
                        Value::Enum(fields.context(), *views->get(i), Enums::STAT_VIEW_TYPE, fields.what()))
                    out[fmt::format("logicView{}", i + 1)] = *view;
        }
    }
    fields.Done();
    return out;
}

// Each module gets its own Fields, so `read` can call Done on it without touching the owner's. An
// entry that is not a table is reported and skipped; the modules after it move up in the array but
// keep their written number in messages.
Json Modules(Fields& owner, Json (*read)(Fields&)) {
    Json modules = Json::array();
    const toml::array* list = owner.Array("modules");
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* table = list->get(i)->as_table();
        if (!table) {
            owner.Error(*list->get(i), "each module is a table: { stat = ..., value = ... }");
            continue;
        }
        Fields fields(owner.context(), *table, fmt::format("{} module {}", owner.what(), i + 1));
        modules.push_back(read(fields));
    }
    return modules;
}

void Globals(Fields& fields, Json& out) {
    CopyEach(fields, out,
             {"startGold", "startFreeRevive", "startEnergy", "maxEnergy", "energyRestoreSeconds",
              "energyPlayCost", "aimBounce", "equipmentRunUnlock", "talentsRunUnlock", "tutorialGoldReward"},
             &Fields::CopyInt);
    CopyEach(fields, out,
             {"timeStopScale", "teleportTimeScale", "trapDamage", "invulnerabilityTtl", "enemyAttackCoef",
              "enemyHealthCoef", "aimDistance", "salvageCoef", "rKoeff"},
             &Fields::CopyFloat);
    CopyEach(
        fields, out,
        {"doNothingTimeStop", "aimTimeStop", "axeTimeStop", "aimBounceSpot", "aimAlwaysMax", "hideJoystick"},
        &Fields::CopyBool);
    fields.CopyRef("emptyRoom", "room", out, "emptyRoom");
}

void Player(Fields& fields, Json& out) {
    CopyEach(fields, out, {"attack", "health", "attackSpeed", "weaponSpeed", "speed", "rotationSpeed"},
             &Fields::CopyFloat);
    // The game's own two names read the wrong way round, so content names the two heals plainly.
    if (auto value = fields.Number("healOnLevelUp")) out["heartHeal"] = *value;
    if (auto value = fields.Number("healPerHeart")) out["levelUpHeal"] = *value;
    // Read before levelExps, whose length depends on it.
    std::optional<int> maxLevel = fields.Int("maxLevel", true);
    if (maxLevel) out["maxLevel"] = *maxLevel;
    // Entry n is the experience from level n to n + 1; entry 0 is never read and written as 0.
    if (const toml::node* node = fields.Take("levelExps", true); node && maxLevel) {
        // With maxLevel 5 the table covers levels 1 to 4, and the leading 0 makes levelExps five
        // entries long, so that entry n belongs to level n. With maxLevel 1 and a number or
        // formula it is just [0].
        if (auto table = NumberTable(fields, *node, "level", 1, *maxLevel - 1, true)) {
            Json exps = Json::array({0});
            for (double exp : *table) exps.push_back(static_cast<int>(exp));
            out["levelExps"] = std::move(exps);
        }
    }
    constexpr int NO_ITEM = -1;
    fields.CopyRef("defWeapon", "item", out, "defWeapon", NO_ITEM);
    fields.CopyRef("defArmor", "item", out, "defArmor", NO_ITEM);
    fields.CopyRef("defRing", "item", out, "defRing", NO_ITEM);
    fields.CopyRef("defBoots", "item", out, "defBoots", NO_ITEM);
    fields.CopyVector("weaponPos", false, out);
}

void Boost(Fields& fields, Json& out) {
    CopyEach(fields, out,
             {"max", "threshold", "progressSpeed", "chargeSpeed", "directionDown", "damageDown",
              "bulletSpeed", "hitAdd", "killAdd"},
             &Fields::CopyFloat);
}

void Rage(Fields& fields, Json& out) {
    CopyEach(fields, out, {"abilityCost", "killRage", "runStartRage"}, &Fields::CopyFloat);
}

void Drop(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    Json out = Begin(fields, entry);
    fields.CopyAsset("prefab", "view", out);
    fields.CopyEnum("type", Enums::DROP_TYPE, out);
    fields.CopyEnum("activateType", Enums::DROP_ACTIVATE_TYPE, out);
    fields.CopyFloat("globalChance", out);
    fields.CopyInt("value", out);
    fields.Done();
    library["drops"].push_back(std::move(out));
}

void Npc(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    Json out = Begin(fields, entry);
    fields.CopyAsset("prefab", "view", out);
    fields.CopyEnum("logic", Enums::NPC_LOGIC_TYPE, out);
    fields.Done();
    library["npcs"].push_back(std::move(out));
}

void Color(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    // The entry's id is written as the colour itself. The record has no `id` or `name`, so Begin
    // is not used, and Kinds marks this kind with hasId false to match.
    Json out{{"color", entry.id}};
    fields.CopySprite("frame", out);
    fields.CopyText("title", out);
    fields.Done();
    library["colorTypes"].push_back(std::move(out));
}

}  // namespace Records

const std::vector<Kind>& Kinds() {
    // Built at the first call and kept until the program ends, so references to it stay valid. A
    // new kind needs a row here as well as a reader with the signature of Kind::read.
    static const std::vector<Kind> kinds = {
        {"color", false, &Records::Color},    {"drop", true, &Records::Drop},
        {"npc", true, &Records::Npc},         {"bullet", true, &Records::Bullet},
        {"enemy", true, &Records::Enemy},     {"room", true, &Records::Room},
        {"item", true, &Records::Item},       {"dungeon", true, &Records::Dungeon},
        {"upgrade", true, &Records::Upgrade}, {"talent", true, &Records::Talent},
        {"sku", true, &Records::Sku},         {"offer", true, &Records::Offer},
        {"group", true, &Records::Group},     {"tutorial", true, &Records::Tutorial},
    };
    return kinds;
}

const std::vector<Single>& Singles() {
    // These readers fill a record handed to them instead of appending one to the library, and none
    // of them calls Done on the Fields it gets.
    static const std::vector<Single> singles = {
        {"globals", &Records::Globals},
        {"player", &Records::Player},
        {"boost", &Records::Boost},
        {"rage", &Records::Rage},
    };
    return singles;
}

}  // namespace content
