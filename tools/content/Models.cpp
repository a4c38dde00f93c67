// Models (named parts of coloured primitives) and the keyframed clips that move their parts.
#include "content/Assets.h"
#include "content/Source.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {
namespace {

using AssetValue::Vec3Json;

constexpr std::string_view SHAPES[] = {"box", "cylinder", "cone", "sphere", "capsule"};
// These key lists are wording passed to Done or put in an error text. The code that reads the keys
// does not consult them, so a key added to a reader must be added here as well.
constexpr std::string_view PART_KEYS = "parent, position, rotation, scale, shapes";
constexpr std::string_view SHAPE_KEYS = "shape, size, position, rotation, color";
constexpr std::string_view KEY_KEYS = "time, position, rotation, scale";
constexpr std::string_view CLIP_KEYS = "length, loop, events, and a table for each part it moves";

std::string ShapeChoices() {
    std::string list;
    for (std::string_view shape : SHAPES)
        list += list.empty() ? std::string(shape) : fmt::format(", {}", shape);
    return list;
}

// A missing or unreadable rotation counts as zero angles, so a caller that must tell "absent" from
// "zero" has to check for the key first, as PartCurves does.
engine::Quat Rotation(Fields& fields) {
    return engine::RotationFromEuler(AssetValue::Vec3(fields, "rotation").value_or(engine::Vec3(0.0f)));
}

Json Shape(Context& context, const Assets& assets, const toml::node& node, const std::string& what) {
    const toml::table* table = node.as_table();
    if (!table) {
        context.diagnostics.Error(Where(node),
                                  what + ": a shape is a table { shape = \"box\", size = ..., color = ... }");
        return Json::object();
    }
    Fields fields(context, *table, what);
    Json out = Json::object();
    if (std::optional<std::string> shape = fields.String("shape", true)) {
        // The match is exact, so "Box" is refused. The name is still written to the JSON after the
        // error.
        if (std::find(std::begin(SHAPES), std::end(SHAPES), *shape) == std::end(SHAPES))
            fields.Error(*table->get("shape"),
                         fmt::format("'{}' is no shape; one of: {}", *shape, ShapeChoices()));
        out["shape"] = *shape;
    }
    out["position"] = Vec3Json(AssetValue::Vec3(fields, "position").value_or(engine::Vec3(0.0f)));
    out["rotation"] = AssetValue::QuatJson(Rotation(fields));
    out["size"] = Vec3Json(AssetValue::Vec3(fields, "size", true).value_or(engine::Vec3(1.0f)));
    out["color"] = AssetValue::ColourJson(
        AssetValue::Colour(fields, assets, "color", true).value_or(engine::Color(1.0f)));
    fields.Done(SHAPE_KEYS);
    return out;
}

// One part as read from the file, before nesting. An empty `parent` marks a root. `parentNode`
// points into the parsed table and serves to place errors about the parent, so a PartSource must
// not outlive that table. `line` restores the written order.
struct PartSource {
    std::string name;
    std::string parent;
    const toml::node* parentNode = nullptr;
    Json json;
    int line = 0;
};

// Nests each part's JSON into its parent's, in the order the parts are written.
Json Nest(const std::vector<PartSource>& parts, const std::string& parent) {
    // Called with an empty parent for the roots, then with each part's name for its children.
    // Body, arm (parent body) and hand (parent arm) give body holding arm holding hand. A part
    // whose chain does not begin at a root is silently left out, which is why Model checks the
    // parents before it calls this.
    Json children = Json::array();
    for (const PartSource& part : parts) {
        if (part.parent != parent) continue;
        // Copied, because `parts` is searched again at each level of the recursion.
        Json json = part.json;
        Json grandchildren = Nest(parts, part.name);
        if (!grandchildren.empty()) json["parts"] = std::move(grandchildren);
        children.push_back(std::move(json));
    }
    return children;
}

// A parent chain that comes back to a part never reaches the model: refuse it once, at that part.
bool InCycle(const std::vector<PartSource>& parts, const PartSource& start) {
    const PartSource* at = &start;
    // The bound ends the walk for a part that hangs from a loop without being in it. With a and b
    // each other's parent and c under a, the walk from a is back at a after two steps, while the
    // walk from c never meets c again and runs out after four; both answer true.
    for (std::size_t steps = 0; steps <= parts.size(); ++steps) {
        if (at->parent.empty()) return false;
        auto next = std::find_if(parts.begin(), parts.end(),
                                 [&](const PartSource& p) { return p.name == at->parent; });
        // An unknown parent is no loop; Model reports it at the part that names it.
        if (next == parts.end()) return false;
        if (&*next == &start) return true;
        at = &*next;
    }
    return true;
}

// Compiles one model file in three passes: read each part with its rest pose, check the parent
// links, then nest the parts into one tree. The rest poses are kept in `assets.models`, where
// Clips looks them up.
void Model(const std::filesystem::path& file, Context& context, Assets& assets) {
    std::optional<std::string> name = AssetValue::NameOf(file, context);
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (name) assets.names["model"].insert(*name);  // a file that exists names a model, well-formed or not
    if (!name || !table) return;
    Fields model(context, *table, fmt::format("model '{}'", *name));
    Json out = {{"name", *name}};
    if (auto shadow = AssetValue::AtLeast(model, "shadow", 0.0)) out["shadow"] = *shadow;
    std::vector<PartSource> parts;
    std::map<std::string, PartPose, std::less<>> poses;
    if (const toml::table* partTables = model.Table("part", true)) {
        for (auto&& [partName, node] : *partTables) {
            const std::string what = fmt::format("model '{}' part '{}'", *name, partName.str());
            const toml::table* partTable = node.as_table();
            if (!partTable) {
                context.diagnostics.Error(Where(partName), what + " must be a table");
                continue;
            }
            // A badly named part is reported but still read, so that its fields are checked and
            // children that name it do not draw a second error.
            if (!AssetValue::IsName(partName.str()))
                context.diagnostics.Error(Where(partName), what +
                                                               ": a part's name is a letter, then letters, "
                                                               "digits and underscores");
            Fields fields(context, *partTable, what);
            PartSource part{
                std::string(partName.str()), {}, nullptr, {{"name", partName.str()}}, Where(partName).line};
            // The node is kept beside the text because the parent can be checked only once the
            // parts have all been read. A `parent` that is no string becomes empty, which makes
            // the part a root.
            part.parentNode = fields.Take("parent");
            if (part.parentNode)
                part.parent = Value::String(context, *part.parentNode, what + ": `parent`").value_or("");
            // The pose goes two ways: into the model's JSON just below, and into `poses` as the
            // base that clip keys are added to.
            PartPose pose{AssetValue::Vec3(fields, "position").value_or(engine::Vec3(0.0f)), Rotation(fields),
                          AssetValue::Vec3(fields, "scale", true).value_or(engine::Vec3(1.0f))};
            part.json["position"] = Vec3Json(pose.position);
            part.json["rotation"] = AssetValue::QuatJson(pose.rotation);
            part.json["scale"] = Vec3Json(pose.scale);
            Json shapes = Json::array();
            if (const toml::array* list = fields.Array("shapes"))
                for (std::size_t i = 0; i < list->size(); ++i)
                    shapes.push_back(
                        Shape(context, assets, *list->get(i), fmt::format("{} shape {}", what, i + 1)));
            part.json["shapes"] = std::move(shapes);
            fields.Done(PART_KEYS);
            poses.emplace(part.name, pose);
            parts.push_back(std::move(part));
        }
    }
    // The table iterates by key name; sorting by line brings back the order of the file, which
    // Nest then keeps among siblings.
    std::sort(parts.begin(), parts.end(),
              [](const PartSource& a, const PartSource& b) { return a.line < b.line; });
    // Covers the parent links only. Mistakes in other fields are reported but do not clear it, so
    // the JSON is still produced beside their errors.
    bool sound = true;
    for (const PartSource& part : parts) {
        if (part.parent.empty()) continue;
        // Tests against the names of the parts read above, so a parent may be written after its
        // child. It has to happen before `poses` is moved away below.
        if (!poses.contains(part.parent)) {
            context.diagnostics.Error(Where(*part.parentNode),
                                      fmt::format("model '{}' part '{}': there is no part "
                                                  "named '{}' to be its parent",
                                                  *name, part.name, part.parent));
            sound = false;
        } else if (InCycle(parts, part)) {
            context.diagnostics.Error(
                Where(*part.parentNode),
                fmt::format("model '{}' part '{}': its parents lead back to itself", *name, part.name));
            sound = false;
        }
    }
    if (parts.empty()) model.Error("a model needs at least one [part.NAME]");
    model.Done("shadow, part");
    assets.models[*name] = std::move(poses);  // even when unsound, so that its clips are still checked
    if (!sound) return;
    out["parts"] = Nest(parts, "");
    assets.files[fmt::format("Models/{}.json", *name)] = out.dump(1);
}

// A part's keys: offsets from its rest pose in content, whole poses in the compiled clip.
Json PartCurves(Context& context, const PartPose& rest, const toml::table& table, const std::string& what,
                float& lastTime) {
    Fields fields(context, table, what);
    // Three separate curves, because a key may name only some of the three. A key without `scale`,
    // say, adds nothing to the scale curve instead of pinning it to the rest value.
    Json position = Json::array(), rotation = Json::array(), scale = Json::array();
    // Below zero, so that a first key at time 0 counts as going forward.
    float previous = -1.0f;
    if (const toml::array* keys = fields.Array("keys", true)) {
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const std::string keyWhat = fmt::format("{} key {}", what, i + 1);
            const toml::table* key = keys->get(i)->as_table();
            if (!key) {
                context.diagnostics.Error(Where(*keys->get(i)), keyWhat +
                                                                    ": a key is a table { time = ..., "
                                                                    "position = ..., rotation = ... }");
                continue;
            }
            Fields keyFields(context, *key, keyWhat);
            const float time =
                static_cast<float>(AssetValue::AtLeast(keyFields, "time", 0.0, true).value_or(0.0));
            // Equal times are refused too: a second key at 0.5 does not come after 0.5. A key
            // without a time is read as 0, so after the first key it is reported here as well.
            if (time <= previous)
                keyFields.Error(
                    fmt::format("keys go forward in time: {} does not come after {}", time, previous));
            // Keeps the latest time seen, so an early key does not lower the bar for those after
            // it: with times 0, 2, 1, 1.5 both 1 and 1.5 are measured against 2 and reported.
            previous = std::max(previous, time);
            // Shared by all parts of the clip, since Clip may use it as the clip's length.
            lastTime = std::max(lastTime, time);
            // A part resting at height 1 with a key offset of 0.5 is written at 1.5. The rest pose
            // is thus baked into the clip, so a change to the model's pose changes its compiled
            // clips too.
            if (auto offset = AssetValue::Vec3(keyFields, "position"))
                position.push_back(
                    {{"time", AssetValue::Tidy(time)}, {"value", Vec3Json(rest.position + *offset)}});
            // Has is asked first because Rotation answers zero angles for a missing key, which
            // would write an unwanted return to the rest rotation. The offset stands on the right
            // of the product, so it turns within the part's rest orientation.
            if (keyFields.Has("rotation"))
                rotation.push_back({{"time", AssetValue::Tidy(time)},
                                    {"value", AssetValue::QuatJson(rest.rotation * Rotation(keyFields))}});
            if (auto factor = AssetValue::Vec3(keyFields, "scale", true))
                scale.push_back(
                    {{"time", AssetValue::Tidy(time)}, {"value", Vec3Json(rest.scale * *factor)}});
            keyFields.Done(KEY_KEYS);
        }
    }
    fields.Done("keys");
    Json out = Json::object();
    // A curve without keys is left out altogether instead of being written as an empty list.
    if (!position.empty()) out["position"] = std::move(position);
    if (!rotation.empty()) out["rotation"] = std::move(rotation);
    if (!scale.empty()) out["scale"] = std::move(scale);
    return out;
}

// Compiles one clip against the rest poses of its model. Settings and parts share one table, so
// the parts are whatever keys remain once the settings are set aside. The length and the events
// are settled last, because both depend on the keys of the parts.
Json Clip(Context& context, const std::string& modelName,
          const std::map<std::string, PartPose, std::less<>>& parts, const std::string& clipName,
          const toml::table& table) {
    const std::string what = fmt::format("clip '{}' of '{}'", clipName, modelName);
    Fields fields(context, table, what);
    Json out = {{"name", clipName}};
    // Left optional here; when it is absent, the last key time stands in for it further down.
    std::optional<double> length = AssetValue::AtLeast(fields, "length", 0.0);
    out["loop"] = fields.Bool("loop").value_or(false);
    Json events = Json::array();
    if (const toml::array* list = fields.Array("events"))
        for (std::size_t i = 0; i < list->size(); ++i) {
            const toml::table* event = list->get(i)->as_table();
            if (!event) {
                context.diagnostics.Error(Where(*list->get(i)),
                                          what + ": an event is { time = ..., name = \"...\" }");
                continue;
            }
            Fields eventFields(context, *event, fmt::format("{} event {}", what, i + 1));
            // An event without a time or name still gets an entry, with 0 or an empty name, so the
            // check against the clip's end can read both fields.
            events.push_back({{"time", AssetValue::AtLeast(eventFields, "time", 0.0, true).value_or(0.0)},
                              {"name", eventFields.String("name", true).value_or("")}});
            eventFields.Done("time, name");
        }
    Json curves = Json::array();
    float lastTime = 0.0f;
    for (auto&& [partName, node] : table) {
        // These three names belong to the clip itself, so a model part called `length`, `loop` or
        // `events` cannot be moved by a clip.
        if (partName.str() == "length" || partName.str() == "loop" || partName.str() == "events") continue;
        fields.Take(partName.str());
        auto pose = parts.find(partName.str());
        // Only a known part gets this message. An unknown key falls to the next check whatever its
        // value, so a misspelt setting such as `lop = true` is answered with the list of what a
        // clip may hold.
        if (pose != parts.end() && !node.is_table()) {
            context.diagnostics.Error(
                Where(partName), fmt::format("{}: part '{}' is a table of `keys`", what, partName.str()));
            continue;
        }
        if (pose == parts.end()) {
            context.diagnostics.Error(Where(partName),
                                      fmt::format("{}: model '{}' has no part named '{}' (a clip "
                                                  "holds {})",
                                                  what, modelName, partName.str(), CLIP_KEYS));
            continue;
        }
        Json part = PartCurves(context, pose->second, *node.as_table(),
                               fmt::format("{} part '{}'", what, partName.str()), lastTime);
        part["part"] = partName.str();
        curves.push_back(std::move(part));
    }
    // Parts whose last keys are at 0.5 and 0.75 give a length of 0.75. A written length wins, even
    // when keys lie beyond it.
    out["length"] = length.value_or(lastTime);
    // A length of 0 is refused, as is a clip whose only keys are at time 0. The negated comparison
    // also catches NaN, which `<= 0.0` would let through.
    if (!(out["length"].get<double>() > 0.0)) fields.Error("a clip needs a length, or keys after time 0");
    // Waits until the length is known, since it may come from the keys. An event exactly at the
    // end is accepted.
    for (const Json& event : events)
        if (event["time"].get<double>() > out["length"].get<double>())
            fields.Error(fmt::format("event '{}' at {} s comes after the clip's end",
                                     event["name"].get<std::string>(), event["time"].get<double>()));
    out["parts"] = std::move(curves);
    out["events"] = std::move(events);
    fields.Done();
    return out;
}

}  // namespace

// Has to run before Clips, which needs the rest poses and model names gathered here. The palette
// file lies in the same folder but describes no model, so it is passed over.
void AssetStages::Models(const std::filesystem::path& folder, Context& context, Assets& assets) {
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".toml"))
        if (file.filename() != "palette.toml") Model(file, context, assets);
}

// Compiles each clip file into one JSON file named after its model. A file whose model is missing,
// unknown or already served is skipped whole, so the clips inside it are not checked.
void AssetStages::Clips(const std::filesystem::path& folder, Context& context, Assets& assets) {
    std::map<std::string, Location, std::less<>> clipped;  // the file that gave each model its clips
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".toml")) {
        std::optional<toml::table> table = ParseFile(file, context.diagnostics);
        if (!table) continue;
        Fields fields(context, *table, fmt::format("clips {}", file.filename().string()));
        std::optional<std::string> model = fields.String("model", true);
        if (!model) continue;
        const toml::node& modelNode = *table->get("model");
        auto parts = assets.models.find(*model);
        // Model records a name as soon as its file exists, but the poses only once the file has
        // been parsed. A name without poses therefore means that the model's own file failed, and
        // calling the model unknown would mislead.
        if (parts == assets.models.end() && assets.Has("model", *model))
            continue;  // its file could not be read
        if (parts == assets.models.end()) {
            fields.Error(modelNode,
                         fmt::format("there is no model named '{}' (models/{}.toml)", *model, *model));
            continue;
        }
        // The output is named after the model, so a second file for it would replace the first
        // one's clips. A failed emplace leaves the earlier location in place, and the message
        // points there.
        if (auto [earlier, added] = clipped.emplace(*model, Where(modelNode)); !added) {
            fields.Error(modelNode, fmt::format("model '{}' already has its clips in {}:{}", *model,
                                                earlier->second.file, earlier->second.line));
            continue;
        }
        Json clips = Json::array();
        for (auto&& [clipName, node] : *table) {
            // This key names the model, so no clip can be called `model`.
            if (clipName.str() == "model") continue;
            fields.Take(clipName.str());
            if (!node.is_table()) {
                context.diagnostics.Error(Where(clipName),
                                          fmt::format("clip '{}' must be a table", clipName.str()));
                continue;
            }
            if (!AssetValue::IsName(clipName.str()))
                context.diagnostics.Error(Where(clipName),
                                          fmt::format("'{}' cannot name a clip: a letter, then letters, "
                                                      "digits and underscores",
                                                      clipName.str()));
            // A badly named clip is still compiled, so mistakes inside it show up in the same run.
            clips.push_back(
                Clip(context, *model, parts->second, std::string(clipName.str()), *node.as_table()));
            // Qualified by the model, so `walk` of two models stays two names, such as `hero.walk`
            // and `wolf.walk`. It is recorded even when the clip had mistakes.
            assets.names["clip"].insert(fmt::format("{}.{}", *model, clipName.str()));
        }
        fields.Done();
        assets.files[fmt::format("Clips/{}.json", *model)] =
            Json{{"model", *model}, {"clips", std::move(clips)}}.dump(1);
    }
}

}  // namespace content
