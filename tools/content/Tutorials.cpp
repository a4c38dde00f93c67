// Scripted tutorials: their steps and the conditions over the game's state that drive them.
#include "content/Parameters.h"
#include "content/Records.h"
#include "content/Source.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

namespace content {
namespace {

using enum ParamKind;

// Lists the parameters each condition type takes. The table is built on the first call and lives
// until the program ends, so references to it stay valid. `value` and `compare` have to be
// declared before it because they are copied in.
const std::vector<ParamLayout>& ConditionLayouts() {
    static const Param value{.key = "value", .index = 0, .kind = Count};
    static const Param compare{.key = "compare", .index = 1, .kind = Choice, .type = &Enums::CMP_TYPE};
    static const std::vector<ParamLayout> layouts = {
        {"ALWAYS", {}},
        {"NEVER", {}},
        {"SCENE", {{.key = "scene", .index = 0, .kind = Choice, .type = &Enums::SCENE_STATE}}},
        {"RUN_NUM", {value, compare}},
        {"DUNGEON_INDEX", {value, compare}},
        {"PLAYER_DEATH", {}},
        {"PLAYER_LEVEL_UP", {value, compare}},
        {"ITEM_MAX_LEVEL", {value, compare}},
        {"TALENT_MAX_LEVEL", {value, compare}},
        {"LOGIC_OR", {}},
        {"LOGIC_AND", {}},
        {"HIGHLIGHT_WAIT", {}},
        {"REWARD_WAIT", {}},
        {"TUTORIAL_COMPLETED", {{.key = "tutorial", .index = 0, .kind = Ref, .entryKind = "tutorial"}}},
        {"MAIN_MENU_TAB", {{.key = "tab", .index = 0, .kind = Choice, .type = &Enums::MAIN_MENU_TAB}}},
    };
    return layouts;
}

// Lists the parameters each step type takes. `loot` appears in none of them: Step reads it
// separately for REWARD_POPUP and GIVE_LOOT, so a new type that gives loot needs a change there as
// well.
const std::vector<ParamLayout>& StepLayouts() {
    static const std::vector<ParamLayout> layouts = {
        {"HIGHLIGHT", {{.key = "control", .slot = Slot::Strings, .index = 0, .kind = Word}}},
        {"GIVE_GOLD", {{.key = "gold", .index = 0, .kind = Count}}},
        {"GIVE_FREE_REVIVE", {{.key = "revives", .index = 0, .kind = Count}}},
        {"TIME_PAUSE", {{.key = "pause", .index = 0, .kind = Switch}}},
        {"REWARD_POPUP",
         {{.key = "header", .slot = Slot::Ints, .index = 0, .kind = Text},
          {.key = "text", .slot = Slot::Ints, .index = 1, .kind = Text},
          {.key = "gold", .index = 0, .kind = Count, .fallback = 0}}},
        {"GIVE_LOOT", {}},
    };
    return layouts;
}

// Declared ahead because Condition and ConditionTable call each other: a part of LOGIC_OR may
// itself be a LOGIC_AND, to any depth the file nests.
Json Condition(Context& context, const toml::node& node, const std::string& what);

// `type` picks the layout; LOGIC_OR and LOGIC_AND hold their sub-conditions in `conditions`.
Json ConditionTable(Fields& fields) {
    Json out = Json::object();
    const ParamLayout* layout = LayOutByType(fields, Enums::CONDITION_TYPE, ConditionLayouts(), out);
    // With no layout the parameters of the table are unknown, so it is left here, before its
    // sub-conditions are read.
    if (!layout) return out;
    if (layout->type == "LOGIC_OR" || layout->type == "LOGIC_AND") {
        Json all = Json::array();
        const toml::array* list = fields.Array("conditions", true);
        // A missing list gives a null pointer and no rounds, leaving `conditions` empty. Parts are
        // numbered from 1 and the label grows with depth, as in "... condition part 2 part 1".
        for (std::size_t i = 0; list && i < list->size(); ++i)
            all.push_back(
                Condition(fields.context(), *list->get(i), fmt::format("{} part {}", fields.what(), i + 1)));
        out["conditions"] = std::move(all);
    }
    fields.Done(Takes(layout));
    return out;
}

Json Condition(Context& context, const toml::node& node, const std::string& what) {
    const toml::table* table = node.as_table();
    if (!table) {
        context.diagnostics.Error(Where(node), what + ": a condition is a table { type = \"...\", ... }");
        // An empty object stands in for the bad condition, so the caller gets a value either way
        // and the following parts are still checked.
        return Json::object();
    }
    Fields fields(context, *table, what);
    return ConditionTable(fields);
}

// Both conditions of a tutorial or step: `condition` (when absent, ALWAYS) and `skip` (when
// absent, NEVER). The game needs both present, so both are always written.
void Conditions(Fields& fields, Json& out) {
    static const Json ALWAYS{{"type", static_cast<int>(ConditionType::ALWAYS)}};
    static const Json NEVER{{"type", static_cast<int>(ConditionType::NEVER)}};
    const toml::node* condition = fields.Take("condition");
    const toml::node* skip = fields.Take("skip");
    out["condition"] =
        condition ? Condition(fields.context(), *condition, fields.what() + " condition") : ALWAYS;
    out["skipCondition"] = skip ? Condition(fields.context(), *skip, fields.what() + " skip") : NEVER;
}

// `loot = { item_name = count, ... }`
void Loot(Fields& fields, bool required, Json& out) {
    const toml::table* table = fields.Table("loot", required);
    // Without `loot` no "lootList" is written at all; a table whose entries are all refused still
    // writes an empty one.
    if (!table) return;
    Json list = Json::array();
    for (auto&& [name, count] : *table) {
        const Entry* item = fields.context().catalogue.Find("item", name.str());
        if (!item) {
            fields.context().diagnostics.Error(
                Where(name), fmt::format("{}: there is no item named '{}'", fields.what(), name.str()));
            continue;
        }
        // Item names are resolved here and only the id is written. A count that does not read as
        // an integer drops its item from the list, and the rest go on.
        if (auto value = Value::Int(fields.context(), count, fields.what() + ": loot"))
            list.push_back({{"itemId", item->id}, {"count", *value}});
    }
    out["lootList"] = std::move(list);
}

Json Step(Fields& fields) {
    Json out = Json::object();
    fields.CopyString("name", out);
    const ParamLayout* layout = LayOutByType(fields, Enums::TUTORIAL_STEP_TYPE, StepLayouts(), out);
    // The same field is optional for REWARD_POPUP and required for GIVE_LOOT, which the second
    // argument decides.
    if (layout && (layout->type == "REWARD_POPUP" || layout->type == "GIVE_LOOT"))
        Loot(fields, layout->type == "GIVE_LOOT", out);
    // Runs even when the step's type was not recognised, so mistakes in its conditions show up in
    // the same run.
    Conditions(fields, out);
    fields.Done(Takes(layout));
    return out;
}

}  // namespace

namespace Records {

// Builds one tutorial from its catalogue entry and appends it to the library. `entry.table` is
// dereferenced at once, so it must not be null.
void Tutorial(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    Json steps = Json::array();
    const toml::array* list = fields.Array("steps", true);
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* table = list->get(i)->as_table();
        if (!table) {
            fields.Error(*list->get(i), "each step is a table ([[tutorial.NAME.steps]])");
            continue;
        }
        // The number is the step's position in the source, counting refused ones: if step 2 is not
        // a table, the next is still called step 3.
        Fields step(context, *table, fmt::format("{} step {}", fields.what(), i + 1));
        steps.push_back(Step(step));
    }
    out["steps"] = std::move(steps);
    // A step may leave out `condition`, but a tutorial may not. The check is needed here because
    // Conditions would quietly fill in ALWAYS.
    if (!fields.Has("condition")) fields.Error("`condition` is missing: when does the tutorial start?");
    Conditions(fields, out);
    fields.Done();
    // Indexing creates "tutorials" on first use, and push_back turns the new null value into an
    // array.
    library["tutorials"].push_back(std::move(out));
}

}  // namespace Records
}  // namespace content
