// Views: how a dungeon's rooms look, and how bullets, drops and characters look, each from the
// models it names. All of them go into one index, Views/views.json, that the game reads to make
// its templates.
#include "content/Assets.h"
#include "content/Source.h"

#include <fmt/format.h>

namespace content {
namespace {

// These strings repeat by hand the key names that the functions below read, and each is handed to
// Done once its table has been read. The colours of `floor` and `water` are named again in the
// calls to Colours, so a new one has to be entered in both places.
constexpr std::string_view LEVEL_KEYS = "kind, outside, floor, walls, decor, trap, door, doorNumber, water";
constexpr std::string_view THING_KEYS = "kind, model, warning, trail, glow";
constexpr std::string_view FLOOR_KEYS = "light, dark, grout";
constexpr std::string_view WATER_KEYS = "deep, shallow, foam";
constexpr std::string_view TRAIL_KEYS = "color, width, time";
constexpr std::string_view GLOW_KEYS = "color, size";
// Text for View's error message only. The choice itself is the if chain there, so a new kind needs
// adding to both.
constexpr std::string_view KINDS = "\"level\", \"bullet\", \"drop\", \"item_drop\" or \"npc\"";

// Gives nullopt for a node that yields no string and for a name `assets` does not hold, so the
// models must be known there before any view is compiled. `key` serves only to word the messages.
std::optional<std::string> ModelName(Fields& fields, const Assets& assets, const toml::node& node,
                                     std::string_view key) {
    std::optional<std::string> name =
        Value::String(fields.context(), node, fmt::format("{}: `{}`", fields.what(), key));
    if (!name) return std::nullopt;
    if (!assets.Has("model", *name)) {
        fields.Error(node,
                     fmt::format("`{}`: there is no model named '{}' (models/{}.toml)", key, *name, *name));
        return std::nullopt;
    }
    return name;
}

// When the key is absent or its name is refused, `out` gets no such member at all; Level relies on
// that for `door`.
void Model(Fields& fields, const Assets& assets, std::string_view key, bool required, Json& out) {
    if (const toml::node* node = fields.Take(key, required))
        if (auto name = ModelName(fields, assets, *node, key)) out[std::string(key)] = *name;
}

/// A list of models, at least one: the variants a block or a decoration is drawn from.
void Models(Fields& fields, const Assets& assets, std::string_view key, Json& out) {
    const toml::array* list = fields.Array(key, true);
    if (!list) return;
    if (list->empty()) fields.Error(*list, fmt::format("`{}` needs at least one model", key));
    Json names = Json::array();
    // A refused name is skipped and the loop goes on, so two wrong names in one list are both
    // reported.
    for (const toml::node& node : *list)
        if (auto name = ModelName(fields, assets, node, key)) names.push_back(*name);
    out[std::string(key)] = names;
}

/// A nested table of colours, every key required.
void Colours(Fields& fields, const Assets& assets, std::string_view key, std::string_view keys,
             std::initializer_list<const char*> members, Json& out) {
    const toml::table* table = fields.Table(key, true);
    if (!table) return;
    // The label grows with the nesting, so a mistake in the floor of a view 'cave' is reported
    // under "view 'cave': `floor`".
    Fields inner(fields.context(), *table, fmt::format("{}: `{}`", fields.what(), key));
    Json colours = Json::object();
    for (const char* member : members)
        if (auto colour = AssetValue::Colour(inner, assets, member, true))
            colours[member] = AssetValue::ColourJson(*colour);
    inner.Done(keys);
    out[std::string(key)] = colours;
}

// Nothing here returns early: after one bad key the others are still read, so a single run shows
// as many mistakes as it can.
void Level(Fields& fields, const Assets& assets, Json& out) {
    if (auto colour = AssetValue::Colour(fields, assets, "outside", true))
        out["outside"] = AssetValue::ColourJson(*colour);
    Colours(fields, assets, "floor", FLOOR_KEYS, {"light", "dark", "grout"}, out);
    Colours(fields, assets, "water", WATER_KEYS, {"deep", "shallow", "foam"}, out);
    if (auto colour = AssetValue::Colour(fields, assets, "doorNumber", true))
        out["doorNumber"] = AssetValue::ColourJson(*colour);
    Models(fields, assets, "walls", out);
    Models(fields, assets, "decor", out);
    Model(fields, assets, "trap", true, out);
    // Has to come before the clip check, which reads the accepted name back from `out`. A door
    // model 'gate' must have the clips 'gate.opening' and 'gate.idle_open'; a refused name is not
    // looked up a second time.
    Model(fields, assets, "door", true, out);
    // The room opens its door with these two clips when it is clear.
    if (out.contains("door"))
        for (std::string_view clip : {"opening", "idle_open"})
            if (!assets.Has("clip", fmt::format("{}.{}", out["door"].get<std::string>(), clip)))
                fields.Error(
                    *fields.table().get("door"),
                    fmt::format("`door`: the model '{}' has no clip '{}' (clips/{}.toml)",
                                out["door"].get<std::string>(), clip, out["door"].get<std::string>()));
    fields.Done(LEVEL_KEYS);
}

// Shared by the four kinds other than "level". Only `model` is required; an absent `warning`,
// `trail` or `glow` is left out of the entry, not written as null.
void Thing(Fields& fields, const Assets& assets, Json& out) {
    Model(fields, assets, "model", true, out);
    Model(fields, assets, "warning", false, out);
    if (const toml::table* trail = fields.Table("trail")) {
        Fields inner(fields.context(), *trail, fmt::format("{}: `trail`", fields.what()));
        Json json = Json::object();
        if (auto colour = AssetValue::Colour(inner, assets, "color", true))
            json["color"] = AssetValue::ColourJson(*colour);
        // The conditions test whether a value came back, not the number itself, so an accepted 0
        // is still written.
        if (auto width = AssetValue::AtLeast(inner, "width", 0.0, true)) json["width"] = *width;
        if (auto time = AssetValue::AtLeast(inner, "time", 0.0, true)) json["time"] = *time;
        inner.Done(TRAIL_KEYS);
        out["trail"] = json;
    }
    if (const toml::table* glow = fields.Table("glow")) {
        Fields inner(fields.context(), *glow, fmt::format("{}: `glow`", fields.what()));
        Json json = Json::object();
        if (auto colour = AssetValue::Colour(inner, assets, "color", true))
            json["color"] = AssetValue::ColourJson(*colour);
        if (auto size = AssetValue::AtLeast(inner, "size", 0.0, true)) json["size"] = *size;
        inner.Done(GLOW_KEYS);
        out["glow"] = json;
    }
    // `kind` is in this list although View reads it, because both work on the same Fields object.
    fields.Done(THING_KEYS);
}

void View(const std::filesystem::path& file, Context& context, Assets& assets, Json& views) {
    std::optional<std::string> name = AssetValue::NameOf(file, context);
    if (name) assets.names["view"].insert(*name);  // a file that exists names a view, well-formed or not
    // Parsed even when the name was refused, so that mistakes in the file's syntax show up in the
    // same run.
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (!name || !table) return;
    Fields fields(context, *table, fmt::format("view '{}'", *name));
    std::optional<std::string> kind = fields.String("kind", true);
    if (!kind) return;
    Json out = {{"name", *name}, {"kind", *kind}};
    if (*kind == "level") {
        Level(fields, assets, out);
    } else if (*kind == "bullet" || *kind == "drop" || *kind == "item_drop" || *kind == "npc") {
        Thing(fields, assets, out);
    } else {
        // `kind` was read as a string above, so the node exists. Returning here keeps the entry
        // out of the index.
        fields.Error(*table->get("kind"), fmt::format("kind '{}' is none of {}", *kind, KINDS));
        return;
    }
    // An entry with mistakes is added too, perhaps lacking members; main writes nothing once an
    // error is recorded.
    views.push_back(std::move(out));
}

}  // namespace

// Fills only the in-memory `assets.files`. Starting from an array makes a folder with no views
// give an empty list, not null.
void AssetStages::Views(const std::filesystem::path& folder, Context& context, Assets& assets) {
    Json views = Json::array();
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".toml"))
        View(file, context, assets, views);
    assets.files["Views/views.json"] = Json{{"views", views}}.dump(1);
}

}  // namespace content
