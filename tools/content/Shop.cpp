// Store products, shop offers and the A/B groups.
#include "content/Parameters.h"
#include "content/Records.h"
#include "content/Source.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

#include <set>

namespace content {
namespace {

using enum ParamKind;

// Turns catalogue entries into JSON records and appends them to the library's skus, shopItems and
// ab groups arrays. The record functions wrap an entry's table in a Fields reader, take the keys
// they know and call Done last, when the set of known keys is complete. Offer leaves the keys that
// depend on its type to the layouts, while Group merges the coefficients it inherits with its own
// and passes the survivors to Coefficient. Mistakes go to the shared diagnostics and the record is
// appended all the same, so reading goes on to further mistakes.
constexpr int NO_PRODUCT = -1;
constexpr auto WHITE = static_cast<double>(ColorType::WHITE);

// The index is a parameter's position in the record, apart from the order written here, so a new
// key needs an unused index and existing ones must keep theirs.
const std::vector<ParamLayout>& OfferLayouts() {
    static const std::vector<ParamLayout> layouts = {
        {"GOLD_PACK", {{.key = "gold", .index = 0, .kind = Count}}},
        {"START_PACK",
         {{.key = "gold", .index = 0, .kind = Count, .fallback = 0},
          {.key = "item", .index = 1, .kind = Ref, .entryKind = "item"},
          {.key = "revives", .index = 2, .kind = Count, .fallback = 0},
          {.key = "color", .index = 3, .kind = Choice, .type = &Enums::COLOR_TYPE, .fallback = WHITE}}},
        // Waits in seconds: before the first take of a new offer, then after each take of a day.
        {"TIME_REWARD",
         {{.key = "energy", .index = 0, .fallback = 0},
          {.key = "gold", .index = 1, .fallback = 0},
          {.key = "waitFirst", .index = 2},
          {.key = "waitAfter1", .index = 3},
          {.key = "waitAfter2", .index = 4},
          {.key = "waitAfter3", .index = 5}}},
    };
    return layouts;
}

// A coefficient: a number (its value for every index) or { def, values, count }. Two read
// dungeons: DUNGEONS lists them by name in world-page order, TUTORIAL_DUNGEON names one.
Json Coefficient(Fields& owner, const toml::key& type, const toml::node& value, int typeValue) {
    Context& context = owner.context();
    std::string what = fmt::format("{} coefficient {}", owner.what(), type.str());
    // The mistake paths below return this object with the type but no def, and Group still adds it
    // to its list.
    Json out{{"type", typeValue}};
    // A number or a table given for TUTORIAL_DUNGEON falls through to the general forms below;
    // DUNGEONS accepts nothing but its list.
    if (type.str() == "TUTORIAL_DUNGEON" && value.is_string()) {
        if (auto id = Value::Ref(context, value, "dungeon", what)) out["def"] = *id;
        return out;
    }
    if (type.str() == "DUNGEONS") {
        const toml::array* names = value.as_array();
        if (!names || names->empty()) {
            context.diagnostics.Error(Where(value),
                                      what + ": must list the dungeons by name, in world-page order");
            return out;
        }
        Json ids = Json::array();
        // A name that does not resolve is left out, and count follows the ids found: three names
        // with one unknown give a count of 2.
        for (const toml::node& name : *names)
            if (auto id = Value::Ref(context, name, "dungeon", what)) ids.push_back(*id);
        out["def"] = ids.empty() ? Json(0) : ids.front();
        // The size has to be read before the move on the next line takes the ids away.
        out["count"] = ids.size();
        out["values"] = std::move(ids);
        return out;
    }
    if (value.is_number()) {
        out["def"] = *Value::Number(context, value, what);
        return out;
    }
    const toml::table* table = value.as_table();
    if (!table) {
        context.diagnostics.Error(Where(value), what + ": must be a number or { def = ..., values = [...] }");
        return out;
    }
    Fields fields(context, *table, what);
    fields.CopyFloat("def", out);
    // In this form count is copied as written, not derived from the length of values.
    fields.CopyInt("count", out);
    if (const toml::array* values = fields.Array("values")) {
        Json list = Json::array();
        for (const toml::node& element : *values)
            if (auto number = Value::Number(context, element, what)) list.push_back(*number);
        out["values"] = std::move(list);
    }
    fields.Done();
    return out;
}

}  // namespace

namespace Records {

void Sku(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    // The result is dropped because the record's id comes from entry.id; the take only accounts
    // for the key before Done.
    fields.Take("id");
    Json out{{"id", entry.id}};
    fields.CopyEnum("type", Enums::SKU_TYPE, out);
    for (std::string_view key : {"gameId", "iosId", "androidId"}) fields.CopyString(key, out);
    fields.CopyFloat("price", out);
    fields.Done();
    library["skus"].push_back(std::move(out));
}

void Offer(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopyBool("active", out);
    fields.CopyInt("count", out);
    fields.CopyText("title", out);
    fields.CopySprite("icon", out);
    fields.CopyRef("sku", "sku", out, "skuId", NO_PRODUCT);
    // The layout chosen by the offer's type also tells Done which keys that type takes, so this
    // must come first.
    const ParamLayout* layout = LayOutByType(fields, Enums::SHOP_ITEM_TYPE, OfferLayouts(), out);
    fields.Done(Takes(layout));
    library["shopItems"].push_back(std::move(out));
}

void Group(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopyEnum("controls", Enums::CONTROLS_TYPE, out);
    fields.CopyBool("active", out);
    // A group may start from another group's coefficients and change some of them.
    std::vector<const toml::table*> layers;
    if (const toml::node* inherit = fields.Take("inherit")) {
        const Entry* base =
            inherit->is_string() ? context.catalogue.Find("group", inherit->as_string()->get()) : nullptr;
        // The group itself counts as seen, so a chain that leads back to it stops as well as one
        // that circles among its ancestors.
        std::set<const Entry*> seen{&entry};
        while (base && seen.insert(base).second) {
            // Inserting at the front puts the farthest ancestor first: if A inherits B and B
            // inherits C, the layers are C, B and then A's own.
            if (const toml::table* coefs = (*base->table)["coefs"].as_table())
                layers.insert(layers.begin(), coefs);
            const toml::node* next = base->table->get("inherit");
            base = next && next->is_string() ? context.catalogue.Find("group", next->as_string()->get())
                                             : nullptr;
        }
        // The walk ends with base still set only when a group came up twice; a chain that ran out
        // leaves it null.
        if (layers.empty() || base)
            fields.Error(*inherit, "`inherit` must name another group, without a loop");
    }
    // A group that inherited coefficients may leave out its own table.
    if (const toml::table* own = fields.Table("coefs", layers.empty())) layers.push_back(own);
    // Later layers overwrite earlier ones by type, and a coefficient is replaced whole: a table in
    // the base is not merged with one in the group. The ordered map also sorts the output by type
    // value.
    std::map<int, std::pair<const toml::key*, const toml::node*>> byType;
    for (const toml::table* layer : layers)
        for (auto&& [type, value] : *layer) {
            std::optional<int> typeValue = Enums::AB_COEF_TYPE.Find(type.str());
            // Unknown names are reported for the last layer alone, which is the group's own table
            // when it has one, so an ancestor's mistake is not repeated for its heirs.
            if (typeValue)
                byType[*typeValue] = {&type, &value};
            else if (layer == layers.back())
                context.diagnostics.Error(
                    Where(type), fmt::format("{}: '{}' is no A/B coefficient; one of: {}", fields.what(),
                                             type.str(), Enums::AB_COEF_TYPE.Choices()));
        }
    Json list = Json::array();
    for (const auto& [typeValue, coef] : byType)
        list.push_back(Coefficient(fields, *coef.first, *coef.second, typeValue));
    out["coefs"] = std::move(list);
    fields.Done();
    library["ab"]["groups"].push_back(std::move(out));
}

}  // namespace Records
}  // namespace content
