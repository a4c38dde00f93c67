// Items with their equipment content and prices, talents, and the in-run upgrades.
#include "content/Records.h"
#include "content/Source.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

namespace content {
namespace {

constexpr auto WEAPON = static_cast<std::size_t>(ItemType::WEAPON);
constexpr auto SCROLL = static_cast<int>(ItemType::SCROLL);
// The game's list of content records of each equipable kind, by ItemType.
constexpr std::string_view CONTENT_LISTS[] = {"weapons", "armors", "rings", "boots"};

// `colors.WHITE = { maxLevel = ..., modules = [...] }`, written in colour order.
Json Colors(Fields& fields, int& highestLevel) {
    Json colors = Json::array();
    const toml::table* table = fields.Table("colors", true);
    if (!table) return colors;
    std::vector<std::pair<int, Json>> byColor;
    // An unknown colour or one that is no table is reported and left out; the loop goes on, so
    // mistakes in later colours are reported in the same run.
    for (auto&& [name, value] : *table) {
        std::optional<int> color = Enums::COLOR_TYPE.Find(name.str());
        if (!color) {
            fields.context().diagnostics.Error(
                Where(name), fmt::format("{}: '{}' is no colour; one of: {}", fields.what(), name.str(),
                                         Enums::COLOR_TYPE.Choices()));
            continue;
        }
        if (!value.is_table()) {
            fields.Error(value, fmt::format("colour {} must be a table {{ maxLevel = ..., modules = [...] }}",
                                            name.str()));
            continue;
        }
        Fields one(fields.context(), *value.as_table(),
                   fmt::format("{} colour {}", fields.what(), name.str()));
        Json out{{"color", *color}};
        if (auto maxLevel = one.Int("maxLevel", true)) {
            // Raises the caller's running maximum: colours capped at 3 and 5 leave 5, whichever
            // comes first. A colour without a usable maxLevel does not change it.
            out["maxLevel"] = *maxLevel;
            highestLevel = std::max(highestLevel, *maxLevel);
        }
        out["modules"] = Records::Modules(one, &Records::LevelModule);
        one.Done();
        byColor.emplace_back(*color, std::move(out));
    }
    // The table iterates by key name, so the colours are gathered with their enum values first and
    // put in order here.
    std::sort(byColor.begin(), byColor.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [color, out] : byColor) colors.push_back(std::move(out));
    // Also reached when colours were written but each of them was refused above.
    if (colors.empty())
        fields.Error(*fields.table().get("colors"), "an equipable item needs at least one colour");
    return colors;
}

// Entry 0 is the base price (what salvage weighs by colour); entry L the price from level L to
// L + 1, for every level below the highest colour's cap.
Json LevelCosts(Fields& fields, int highestLevel) {
    // With a highest cap of 3 the result has three entries: the base price, then level 1 to 2 and
    // level 2 to 3. The base entry is pushed even when `basePrice` is missing, so that an entry's
    // index stays its level.
    Json costs = Json::array();
    Json base = Json::object();
    if (const toml::table* table = fields.Table("basePrice", true)) {
        Fields price(fields.context(), *table, fields.what() + " basePrice");
        price.CopyInt("gold", base);
        price.CopyInt("scroll", base);
        price.Done();
    }
    costs.push_back(std::move(base));
    // An item that stops at level 1 has no step to pay for, so `upgradeCost` is required only
    // above that.
    const toml::table* table = fields.Table("upgradeCost", highestLevel > 1);
    if (!table) return costs;
    Fields cost(fields.context(), *table, fields.what() + " upgradeCost");
    std::optional<std::vector<double>> gold, scroll;
    if (const toml::node* node = cost.Take("gold", true))
        gold = NumberTable(cost, *node, "level", 1, highestLevel - 1, true);
    if (const toml::node* node = cost.Take("scroll", true))
        scroll = NumberTable(cost, *node, "level", 1, highestLevel - 1, true);
    cost.Done();
    // Both tables start at level 1, hence the index level - 1. If either could not be read, no
    // step is written and only the base entry remains.
    for (int level = 1; gold && scroll && level < highestLevel; ++level)
        costs.push_back({{"gold", static_cast<int>((*gold)[level - 1])},
                         {"scroll", static_cast<int>((*scroll)[level - 1])}});
    return costs;
}

// Fills the weapon's content record, not the item record: Item passes `content` as `out`.
void WeaponFields(Fields& fields, Json& out) {
    fields.CopyAsset("prefab", "model", out);
    fields.CopyAsset("attackSound", "sound", out);
    fields.CopyEnum("moveType", Enums::WEAPON_MOVE_TYPE, out);
    for (std::string_view key : {"rotationSpeed", "speed", "attackSpeed", "critChance"})
        fields.CopyFloat(key, out);
    fields.CopyInt("bounce", out);
}

}  // namespace

namespace Records {

// Compiles one item into up to two records: the item itself and, for an equipable kind, a content
// record in the list of that kind. Mistakes go to the diagnostics and do not stop the rest of the
// entry from being checked.
void Item(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    std::optional<int> type = fields.Enum("type", Enums::ITEM_TYPE, true);
    if (type) out["type"] = *type;
    fields.CopySprite("icon", out);
    fields.CopyText("title", out);
    fields.CopyText("description", out);
    // A scroll has neither content nor level costs. An item whose type could not be read ends here
    // too, since its kind decides which of the later fields apply and which list receives the
    // content.
    if (!type || *type == SCROLL) {
        fields.Done();
        library["items"].push_back(std::move(out));
        return;
    }
    // An equipable item carries its own content record, which shares the item's id.
    out["contentId"] = entry.id;
    if (const toml::node* scroll = fields.Take("scroll", true)) {
        if (auto id = Value::Ref(context, *scroll, "item", fields.what() + ": `scroll`")) {
            // The type is read from the other item's source table, not from `library`, so it does
            // not matter which of the two items is compiled first.
            const Entry* named = context.catalogue.Find("item", *scroll->value<std::string>());
            if (named && (*named->table)["type"].value<std::string>() != "SCROLL")
                fields.Error(*scroll,
                             fmt::format("`scroll` names item '{}', which is no SCROLL", named->name));
            out["scrollId"] = *id;
        }
    }
    Json content{{"id", entry.id}, {"name", entry.name}};
    // Used below as an index into CONTENT_LISTS, so each type other than SCROLL must have a value
    // from 0 to 3, in the order of that list. A new equipable type needs its list name there.
    auto kind = static_cast<std::size_t>(*type);
    // The table is required for a weapon; for any other kind its mere presence is the mistake.
    if (const toml::table* weapon = fields.Table("weapon", kind == WEAPON); weapon && kind != WEAPON) {
        fields.Error(*weapon, "only a WEAPON item has a `weapon` table");
    } else if (weapon) {
        Fields details(context, *weapon, fields.what() + " weapon");
        WeaponFields(details, content);
        details.Done();
    }
    // Colors must run before LevelCosts: it fills in the highest cap, which sets both the
    // content's maxLevel and the number of upgrade steps to price.
    int highestLevel = 0;
    Json colors = Colors(fields, highestLevel);
    content["maxLevel"] = highestLevel;
    content["colors"] = std::move(colors);
    out["levelCosts"] = LevelCosts(fields, highestLevel);
    fields.Done();
    library["items"].push_back(std::move(out));
    library[std::string(CONTENT_LISTS[kind])].push_back(std::move(content));
}

// Appends one talent. Its modules are read by LevelModule, the same reader that an item's colours
// use, whereas Upgrade reads its own with UpgradeModule.
void Talent(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopySprite("icon", out);
    fields.CopyText("title", out);
    fields.CopyText("description", out);
    for (std::string_view key : {"unlockLevel", "levelCost", "maxLevel"}) fields.CopyInt(key, out);
    out["modules"] = Modules(fields, &LevelModule);
    fields.Done();
    library["talents"].push_back(std::move(out));
}

// Appends one in-run upgrade. `source` is copied as a set of flags, unlike the single enum value
// of an item's type.
void Upgrade(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    for (std::string_view key : {"tutorialWeight", "weight", "maxCount", "unlockDungeon"})
        fields.CopyInt(key, out);
    fields.CopyFlags("source", Enums::UPGRADE_SOURCE_TYPE, out);
    fields.CopySprite("icon", out);
    fields.CopySprite("background", out);
    fields.CopyText("title", out);
    fields.CopyText("description", out);
    out["modules"] = Modules(fields, &UpgradeModule);
    fields.Done();
    library["upgrades"].push_back(std::move(out));
}

// Takes the whole list at once, where the other functions here take one entry each. The choices
// are appended in the order they are written.
void FixedUpgrades(Context& context, const toml::node& node, Json& library) {
    const toml::array* choices = node.as_array();
    if (!choices) {
        context.diagnostics.Error(Where(node),
                                  "fixedUpgrades: must be a list of choices, each a list of upgrade names");
        return;
    }
    for (const toml::node& choice : *choices) {
        const toml::array* names = choice.as_array();
        if (!names || names->empty()) {
            context.diagnostics.Error(Where(choice), "fixedUpgrades: each choice is a list of upgrade names");
            continue;
        }
        Json ids = Json::array();
        // A name that gives no id is left out while the choice itself stays, so a choice of three
        // names with one unknown is stored with two ids.
        for (const toml::node& name : *names)
            if (auto id = Value::Ref(context, name, "upgrade", "fixedUpgrades")) ids.push_back(*id);
        library["fixedUpgrades"].push_back({{"upgrades", std::move(ids)}});
    }
}

}  // namespace Records
}  // namespace content
