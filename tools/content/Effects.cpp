// Particle effects: the settings of a particle system, the sprite it draws and how it blends.
#include "content/Assets.h"
#include "content/Source.h"

#include <fmt/format.h>

namespace content {
namespace {

// The keys read below, handed to Done at the end; a new setting has to be added in both places.
constexpr std::string_view EFFECT_KEYS =
    "sprite, blend, duration, loop, burst, rate, max, lifetime, speed, size, endSize, startColor, endColor, "
    "direction, spread, radius, gravity, drag, seed";
// In degrees from the direction to the edge of the cone, so 180 already covers every direction.
constexpr double MAX_SPREAD = 180.0;

// Translates one TOML file into the JSON of one effect. A setting absent from the file is left out
// of the JSON, not written with a default. After a bad value the reading goes on, so one run can
// report several mistakes in the same effect.
void Effect(const std::filesystem::path& file, Context& context, Assets& assets) {
    // The name and the contents are both examined before the return below, so a file wrong in both
    // ways has both looked at.
    std::optional<std::string> name = AssetValue::NameOf(file, context);
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (name) assets.names["effect"].insert(*name);  // a file that exists names an effect, well-formed or not
    if (!name || !table) return;
    Fields fields(context, *table, fmt::format("effect '{}'", *name));
    Json out = {{"name", *name}};
    if (std::optional<std::string> sprite = fields.String("sprite")) {
        // Works only once the sprite stage has filled the names. The get on the table cannot be
        // null here, because the key has just given a value.
        if (!assets.Has("sprite", *sprite))
            fields.Error(*table->get("sprite"),
                         fmt::format("there is no sprite named '{}' (sprites/{}.svg)", *sprite, *sprite));
        out["sprite"] = *sprite;
    }
    if (std::optional<std::string> blend = fields.String("blend")) {
        if (*blend != "additive" && *blend != "normal")
            fields.Error(*table->get("blend"),
                         fmt::format("blend '{}' is neither \"additive\" nor \"normal\"", *blend));
        // The file holds a flag instead of the word: "additive" gives true and "normal" gives
        // false.
        out["additive"] = *blend == "additive";
    }
    if (auto duration = AssetValue::AtLeast(fields, "duration", 0.0)) out["duration"] = *duration;
    if (auto loop = fields.Bool("loop")) out["loop"] = *loop;
    // Reads a whole number with a lower bound and stores it under the JSON's own member name.
    // "max" becomes "maxParticles" and must be at least 1, while a burst of 0 is accepted.
    auto count = [&](std::string_view key, const char* member, int low) {
        if (std::optional<int> value = fields.Int(key)) {
            if (*value < low)
                fields.Error(*table->get(key), fmt::format("`{}` must be at least {}", key, low));
            out[member] = *value;
        }
    };
    count("burst", "burst", 0);
    if (auto rate = AssetValue::AtLeast(fields, "rate", 0.0)) out["ratePerSecond"] = *rate;
    count("max", "maxParticles", 1);
    // One key gives two members: `speed = [1, 4]` sets speedMin to 1 and speedMax to 4, and `speed
    // = 3` sets both to 3.
    for (auto [key, low, high] :
         {std::tuple{"lifetime", "lifetimeMin", "lifetimeMax"}, std::tuple{"speed", "speedMin", "speedMax"},
          std::tuple{"size", "sizeMin", "sizeMax"}})
        if (auto range = AssetValue::Range(fields, key)) {
            out[low] = range->first;
            out[high] = range->second;
        }
    if (auto endSize = AssetValue::AtLeast(fields, "endSize", 0.0)) out["endSize"] = *endSize;
    if (auto colour = AssetValue::Colour(fields, assets, "startColor"))
        out["startColor"] = AssetValue::ColourJson(*colour);
    if (auto colour = AssetValue::Colour(fields, assets, "endColor"))
        out["endColor"] = AssetValue::ColourJson(*colour);
    if (auto direction = AssetValue::Vec3(fields, "direction"))
        out["direction"] = AssetValue::Vec3Json(*direction);
    // AtLeast holds the lower end and the test below the upper: 180 passes and 190 is a mistake.
    if (auto spread = AssetValue::AtLeast(fields, "spread", 0.0)) {
        if (*spread > MAX_SPREAD)
            fields.Error(*table->get("spread"), "`spread` is a half-angle of at most 180 degrees");
        out["spreadDegrees"] = *spread;
    }
    if (auto radius = AssetValue::AtLeast(fields, "radius", 0.0)) out["shapeRadius"] = *radius;
    if (auto gravity = AssetValue::Vec3(fields, "gravity")) out["gravity"] = AssetValue::Vec3Json(*gravity);
    if (auto drag = AssetValue::AtLeast(fields, "drag", 0.0)) out["drag"] = *drag;
    count("seed", "seed", 0);
    fields.Done(EFFECT_KEYS);
    assets.files[fmt::format("Effects/{}.json", *name)] = out.dump(1);
}

}  // namespace

// Has to run after the palette and the sprites, since effects look up colours and sprite names in
// `assets`.
void AssetStages::Effects(const std::filesystem::path& folder, Context& context, Assets& assets) {
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".toml"))
        Effect(file, context, assets);
}

}  // namespace content
