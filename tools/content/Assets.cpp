/*
 * Turns the folders of asset sources into one Assets value and holds the readers and writers for
 * asset values. CompileAssets runs the stages in order and passes the same Assets through them;
 * the palette comes first, because AssetValue::Colour looks names up in it. Wrong values are not
 * thrown: they go to the diagnostics and the reader returns nothing, so one run can report several
 * errors. An empty result from a reader therefore means either an absent key or an error, and
 * callers cannot tell which from the result alone.
 */
#include "content/Assets.h"

#include "content/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace content {
namespace {

constexpr std::string_view MODELS = "models";
constexpr std::string_view CLIPS = "clips";
constexpr std::string_view EFFECTS = "effects";
constexpr std::string_view SPRITES = "sprites";
constexpr std::string_view SOUNDS = "sounds";
constexpr std::string_view VIEWS = "views";
constexpr std::string_view PALETTE_FILE = "palette.toml";

// Reads six or eight hex digits after the first character and returns nothing for another length
// or a non-hex digit. Eight digits fill the 32 bits exactly, so the sum cannot overflow.
std::optional<engine::Color> HexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    std::uint32_t rgba = 0;
    for (char digit : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
        // Shifts the earlier digits up by one place and adds the new one: 'C' is lowered to 'c',
        // and 'c' - 'a' + 10 = 12.
        rgba = rgba * 16 +
               static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(digit))
                                              ? digit - '0'
                                              : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
    }
    // Six digits carry no alpha, so full alpha is appended: ff8000 becomes ff8000ff.
    if (text.size() == 7) rgba = (rgba << 8) | 0xFF;
    return engine::ColorFromHex(rgba);
}

}  // namespace

// The match is exact and in lower case, as the source folders are spelled; the capitalised names
// below do not pass.
bool IsAssetFolder(std::string_view folder) {
    return folder == MODELS || folder == CLIPS || folder == EFFECTS || folder == SPRITES ||
           folder == SOUNDS || folder == VIEWS;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& AssetResourceFolders() {
    static const std::vector<std::string> folders = {"Models",  "Clips",  "Effects",
                                                     "Sprites", "Sounds", "Views"};
    return folders;
}

// An unknown kind gives false, the same as an unknown name, and the lookup adds no entry.
bool Assets::Has(std::string_view kind, std::string_view name) const {
    auto found = names.find(kind);
    return found != names.end() && found->second.contains(name);
}

Assets CompileAssets(const std::filesystem::path& folder, Context& context) {
    Assets assets;
    AssetStages::Palette(folder / MODELS / PALETTE_FILE, context, assets);
    AssetStages::Sprites(folder / SPRITES, context, assets);
    AssetStages::Models(folder / MODELS, context, assets);
    AssetStages::Clips(folder / CLIPS, context, assets);
    AssetStages::Effects(folder / EFFECTS, context, assets);
    AssetStages::Sounds(folder / SOUNDS, context, assets);
    AssetStages::Views(folder / VIEWS, context, assets);
    return assets;
}

void AssetStages::Palette(const std::filesystem::path& file, Context& context, Assets& assets) {
    // Having no palette is allowed. Colours must then be written as hex, since a name finds
    // nothing in the empty palette.
    if (!std::filesystem::exists(file)) return;
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (!table) return;
    for (auto&& [name, value] : *table) {
        std::string colourName(name.str());
        // Points into the table, which outlives the loop. A value that is no string leaves it null
        // and ends in the same error as a malformed colour.
        const std::string* text = value.is_string() ? &value.as_string()->get() : nullptr;
        std::optional<engine::Color> colour = text ? HexColour(*text) : std::nullopt;
        // The name is tested first, so an entry with a bad name and a bad colour gets one error.
        // Bad entries are left out and the loop goes on.
        if (!AssetValue::IsName(colourName))
            context.diagnostics.Error(Where(name),
                                      fmt::format("palette colour '{}': a name is a letter, then "
                                                  "letters, digits and underscores",
                                                  colourName));
        else if (!colour)
            context.diagnostics.Error(Where(value), fmt::format("palette colour '{}' must be \"#rrggbb\" or "
                                                                "\"#rrggbbaa\"",
                                                                colourName));
        else
            assets.palette.emplace(colourName, *colour);
    }
}

namespace AssetValue {

// Emptiness is tested before front(), which is undefined on an empty view. "a_1" passes; "_a" and
// "1a" do not.
bool IsName(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::optional<engine::Color> Colour(Fields& fields, const Assets& assets, std::string_view key,
                                    bool required) {
    const toml::node* node = fields.Take(key, required);
    if (!node) return std::nullopt;
    std::optional<std::string> text =
        Value::String(fields.context(), *node, fmt::format("{}: `{}`", fields.what(), key));
    if (!text) return std::nullopt;
    // The '#' decides between hex and palette name. The two cannot clash, because IsName makes
    // palette names begin with a letter.
    if (text->starts_with('#')) {
        if (auto colour = HexColour(*text)) return colour;
        fields.Error(*node,
                     fmt::format("`{}`: '{}' is no colour; write \"#rrggbb\" or \"#rrggbbaa\"", key, *text));
        return std::nullopt;
    }
    if (auto found = assets.palette.find(*text); found != assets.palette.end()) return found->second;
    fields.Error(*node,
                 fmt::format("`{}`: the palette (models/palette.toml) has no colour '{}'", key, *text));
    return std::nullopt;
}

// With uniform set, one number stands for all three axes: 2 gives (2, 2, 2). Without it, a lone
// number falls through to the array check and is reported there.
std::optional<engine::Vec3> Vec3(Fields& fields, std::string_view key, bool uniform) {
    const toml::node* node = fields.Take(key);
    if (!node) return std::nullopt;
    const std::string what = fmt::format("{}: `{}`", fields.what(), key);
    if (uniform && (node->is_integer() || node->is_floating_point())) {
        std::optional<double> all = Value::Number(fields.context(), *node, what);
        if (!all) return std::nullopt;
        return engine::Vec3(static_cast<float>(*all));
    }
    const toml::array* array = node->as_array();
    if (!array || array->size() != 3) {
        fields.Error(*node, fmt::format("`{}` must be [x, y, z]{}", key, uniform ? " or one number" : ""));
        return std::nullopt;
    }
    engine::Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        std::optional<double> component = Value::Number(fields.context(), *array->get(axis), what);
        // One bad component drops the whole vector, so a half-filled one is not returned.
        if (!component) return std::nullopt;
        vector[axis] = static_cast<float>(*component);
    }
    return vector;
}

// Returns a low and a high end that are not negative. One number serves as both: 0.5 gives (0.5,
// 0.5).
std::optional<std::pair<float, float>> Range(Fields& fields, std::string_view key) {
    const toml::node* node = fields.Take(key);
    if (!node) return std::nullopt;
    const std::string what = fmt::format("{}: `{}`", fields.what(), key);
    if (const toml::array* array = node->as_array()) {
        if (array->size() != 2) {
            fields.Error(*node, fmt::format("`{}` must be [low, high] or one number", key));
            return std::nullopt;
        }
        // Both ends are read before either is tested, so a bad low end does not keep the high one
        // from being read.
        std::optional<double> low = Value::Number(fields.context(), *array->get(0), what);
        std::optional<double> high = Value::Number(fields.context(), *array->get(1), what);
        if (!low || !high) return std::nullopt;
        // Equal ends and zero are allowed: [0, 0] and [1, 1] pass, while [2, 1] and [-1, 3] are
        // reported.
        if (*high < *low || *low < 0.0) {
            fields.Error(*node, fmt::format("`{}` must be [low, high] with 0 <= low <= high", key));
            return std::nullopt;
        }
        return std::make_pair(static_cast<float>(*low), static_cast<float>(*high));
    }
    std::optional<double> both = Value::Number(fields.context(), *node, what);
    if (!both) return std::nullopt;
    if (*both < 0.0) {
        fields.Error(*node, fmt::format("`{}` cannot be negative", key));
        return std::nullopt;
    }
    return std::make_pair(static_cast<float>(*both), static_cast<float>(*both));
}

std::optional<double> AtLeast(Fields& fields, std::string_view key, double low, bool required) {
    const toml::node* node = fields.Take(key, required);
    if (!node) return std::nullopt;
    std::optional<double> number =
        Value::Number(fields.context(), *node, fmt::format("{}: `{}`", fields.what(), key));
    // The bound itself passes. A value that could not be read skips this test and is returned as
    // empty.
    if (number && *number < low) {
        fields.Error(*node, fmt::format("`{}` must be at least {}", key, low));
        return std::nullopt;
    }
    return number;
}

// The extension includes its dot, as path::extension() does. Subfolders are not entered, and a
// missing folder counts as empty.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.is_regular_file() && item.path().extension() == extension) files.push_back(item.path());
    // Directory iteration has no specified order; sorting makes the result the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The stem loses just the last extension, so "oak.tree.toml" yields "oak.tree" and is refused for
// its dot.
std::optional<std::string> NameOf(const std::filesystem::path& file, Context& context) {
    std::string name = file.stem().string();
    if (IsName(name)) return name;
    context.diagnostics.Error(
        {file.string(), 0}, fmt::format("'{}' cannot name an asset: a name is a letter, then letters, digits "
                                        "and underscores",
                                        name));
    return std::nullopt;
}

// Widening the float directly would carry its rounding error into the JSON: 0.35f would come out
// as 0.3499999940395355.
double Tidy(float value) {
    // The shortest text that reads back as the same float, so 0.35 is written 0.35.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Json Vec3Json(engine::Vec3 value) {
    return Json::array({Tidy(value.x), Tidy(value.y), Tidy(value.z)});
}

// Written as x, y, z, w. Whoever reads it must take w last, or a different turn results.
Json QuatJson(engine::Quat value) {
    return Json::array({Tidy(value.x), Tidy(value.y), Tidy(value.z), Tidy(value.w)});
}

// Alpha is written even for colours given as six digits, so a reader can count on four numbers.
Json ColourJson(engine::Color value) {
    return Json::array({Tidy(value.r), Tidy(value.g), Tidy(value.b), Tidy(value.a)});
}

}  // namespace AssetValue
}  // namespace content
