/*
 * Turns the JSON index of looks into records and keeps them in a per-world library. Parsing is all
 * or nothing: the readers throw on a missing key or a wrong type, and ViewLooks::Read turns that
 * exception into an empty result with a reason. LookLibrary reads the index in its constructor,
 * stores the records and then builds the water pieces from each level's three water colours.
 */
#include "presentation/views/ViewLooks.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "presentation/views/FloorArt.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

engine::Color ColourOf(const json& in) {
    const auto values = in.get<std::vector<float>>();
    // A list of three or five numbers is refused here with the library's own exception type, so
    // the one catch in ViewLooks::Read handles it too.
    if (values.size() != 4) throw json::other_error::create(501, "a colour is [r, g, b, a]", &in);
    return {values[0], values[1], values[2], values[3]};
}

LevelLook ReadLevel(const json& in) {
    LevelLook look;
    look.name = in.at("name").get<std::string>();
    look.outside = ColourOf(in.at("outside"));
    const json& floor = in.at("floor");
    look.floorLight = ColourOf(floor.at("light"));
    look.floorDark = ColourOf(floor.at("dark"));
    look.floorGrout = ColourOf(floor.at("grout"));
    const json& water = in.at("water");
    look.waterDeep = ColourOf(water.at("deep"));
    look.waterShallow = ColourOf(water.at("shallow"));
    look.waterFoam = ColourOf(water.at("foam"));
    look.doorNumber = ColourOf(in.at("doorNumber"));
    look.walls = in.at("walls").get<std::vector<std::string>>();
    look.decor = in.at("decor").get<std::vector<std::string>>();
    look.trap = in.at("trap").get<std::string>();
    look.door = in.at("door").get<std::string>();
    return look;
}

ThingLook ReadThing(const json& in) {
    ThingLook look;
    look.name = in.at("name").get<std::string>();
    look.kind = in.at("kind").get<std::string>();
    look.model = in.at("model").get<std::string>();
    // Warning, trail and glow may be left out of the index; the keys read with at() must be there.
    // A trail or glow that is present must be complete.
    look.warning = in.value("warning", std::string());
    if (auto trail = in.find("trail"); trail != in.end())
        look.trail = TrailLook{ColourOf(trail->at("color")), trail->at("width").get<float>(),
                               trail->at("time").get<float>()};
    if (auto glow = in.find("glow"); glow != in.end())
        look.glow = GlowLook{ColourOf(glow->at("color")), glow->at("size").get<float>()};
    return look;
}

}  // namespace

std::optional<ViewLooks> ViewLooks::Read(std::string_view text, std::string* error) {
    try {
        const json in = json::parse(text);
        ViewLooks looks;
        // get_ref throws when "views" is not an array, which rejects the whole index.
        for (const json& view : in.at("views").get_ref<const json::array_t&>()) {
            // Any kind other than "level" is read as a thing, without a check against a list of
            // kinds.
            if (view.at("kind").get<std::string>() == "level")
                looks.levels.push_back(ReadLevel(view));
            else
                looks.things.push_back(ReadThing(view));
        }
        return looks;
    } catch (const json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

LookLibrary::LookLibrary(engine::World& world) {
    const engine::Resources* resources = world.resources();
    if (resources == nullptr) return;
    const std::optional<std::string> text = resources->Read(ViewLooks::RESOURCE);
    if (!text) return;
    std::string error;
    std::optional<ViewLooks> looks = ViewLooks::Read(*text, &error);
    if (!looks) {
        engine::Log::Error("{} does not read: {}", ViewLooks::RESOURCE, error);
        return;
    }
    _looks = std::move(*looks);
    // Pieces are keyed by level name, so of two levels with the same name the later one's colours
    // win.
    for (const LevelLook& look : _looks.levels)
        _water[look.name] = std::make_unique<std::array<engine::MeshData, 16>>(
            WaterPieces::Make({look.waterDeep, look.waterShallow, look.waterFoam}));
}

// The look's name must be one the constructor stored, as the lookup result is used without a test.
const std::array<engine::MeshData, 16>& LookLibrary::Water(const LevelLook& look) const {
    return *_water.find(look.name)->second;
}
