/*
 * Turns the named parameters of a content table into the three positional arrays that the game
 * reads. LayOutByType picks a layout by the table's `type` key and hands it to LayOut, which reads
 * each parameter by its kind, puts it at its slot and index, and writes out the arrays that got an
 * entry. A parameter that cannot be read leaves a blank and the rest are still laid out, so one
 * pass can report several mistakes. Takes stands apart and only words a hint from a layout.
 */
#include "content/Parameters.h"

#include <fmt/format.h>

namespace content {
namespace {

// Indexed by the number of a Slot, as are `arrays` and `blanks` in LayOut, so all three must keep
// the order Floats, Ints, Strings.
constexpr std::string_view SLOT_MEMBERS[] = {"parameters", "intParameters", "stringParameters"};

// Grows the array with blanks until `index` exists: index 2 in an empty array gives three entries.
// The reference holds only until the array grows again.
Json& Position(Json& array, int index, const Json& blank) {
    while (static_cast<int>(array.size()) <= index) array.push_back(blank);
    return array[static_cast<std::size_t>(index)];
}

std::optional<Json> ReadParam(Fields& fields, const Param& param, const toml::node& node) {
    Context& context = fields.context();
    std::string what = fmt::format("{}: `{}`", fields.what(), param.key);
    switch (param.kind) {
        case ParamKind::Number:
            if (auto value = Value::Number(context, node, what)) return Json(*value);
            return std::nullopt;
        case ParamKind::Count:
            if (auto value = Value::Int(context, node, what)) {
                if (*value >= 0) return Json(*value);
                fields.Error(node, fmt::format("`{}` must not be negative", param.key));
            }
            return std::nullopt;
        case ParamKind::Switch:
            if (auto value = Value::Bool(context, node, what)) return Json(*value ? 1 : 0);
            return std::nullopt;
        case ParamKind::Choice:
            if (auto value = Value::Enum(context, node, *param.type, what)) return Json(*value);
            return std::nullopt;
        case ParamKind::Ref:
            if (auto value = Value::Ref(context, node, param.entryKind, what)) return Json(*value);
            return std::nullopt;
        case ParamKind::Text:
            if (auto value = Value::Text(context, node, what)) return Json(*value);
            return std::nullopt;
        case ParamKind::Word:
            if (auto value = Value::String(context, node, what)) return Json(*value);
            return std::nullopt;
    }
    return std::nullopt;
}

const ParamLayout* FindLayout(const std::vector<ParamLayout>& layouts, std::string_view type) {
    for (const ParamLayout& layout : layouts)
        if (layout.type == type) return &layout;
    return nullptr;
}

}  // namespace

void LayOut(Fields& fields, const ParamLayout& layout, Json& out) {
    Json arrays[3] = {Json::array(), Json::array(), Json::array()};
    const Json blanks[3] = {Json(0.0), Json(0), Json("")};
    for (const Param& param : layout.params) {
        auto slot = static_cast<std::size_t>(param.slot);
        const toml::node* node = fields.Take(param.key, !param.fallback.has_value());
        std::optional<Json> value;
        if (node)
            value = ReadParam(fields, param, *node);
        else if (param.fallback)
            value =
                param.slot == Slot::Ints ? Json(static_cast<int>(*param.fallback)) : Json(*param.fallback);
        // Claimed even when no value was read, so a failed parameter still leaves a blank and the
        // array is as long as the layout asks.
        Json& position = Position(arrays[slot], param.index, blanks[slot]);
        if (value) position = *value;
    }
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (!arrays[slot].empty()) out[std::string(SLOT_MEMBERS[slot])] = std::move(arrays[slot]);
}

const ParamLayout* LayOutByType(Fields& fields, const EnumDef& type, const std::vector<ParamLayout>& layouts,
                                Json& out) {
    std::optional<std::string> name = fields.String("type", true);
    if (!name) return nullptr;
    std::optional<int> value = type.Find(*name);
    const ParamLayout* layout = FindLayout(layouts, *name);
    // Both checks are needed: a name can be a member of the enum and still have no layout.
    if (!value || !layout) {
        // The key exists here, because `name` was read from it, so the dereference holds.
        fields.Error(*fields.table().get("type"),
                     fmt::format("'{}' is no {}; one of: {}", *name, type.name, type.Choices()));
        return nullptr;
    }
    out["type"] = *value;
    LayOut(fields, *layout, out);
    return layout;
}

std::string Takes(const ParamLayout* layout) {
    if (!layout) return {};
    std::string keys;
    for (const Param& param : layout->params) {
        if (!keys.empty()) keys += ", ";
        keys += param.key;
    }
    return fmt::format("{} takes {}", layout->type, keys.empty() ? "no parameters" : keys);
}

}  // namespace content
