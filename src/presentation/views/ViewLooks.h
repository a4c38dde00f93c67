#pragma once
/// The looks of the battle's views as content describes them ("Views/views.json", made by the
/// content compiler from content/views/): how each dungeon's rooms look, and how each bullet,
/// drop and character looks. Colours are linear RGBA as the palette gives them; models are
/// named as in the resource folder's "Models/".

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A ribbon behind a moving thing: its colour at the thing, width in world units at the thing and
/// the seconds a point of it stays.
struct TrailLook {
    engine::Color color{1.0f};
    float width = 0.3f;
    float time = 0.25f;
};

/// A soft additive light on the floor under a thing, so that it reads at a glance.
struct GlowLook {
    engine::Color color{1.0f};
    float size = 1.0f;  // world units across
};

/// A bullet, a drop or a character: the model it shows, the model it shows instead while it is
/// not yet active (a bullet's warning), and its trail and glow.
struct ThingLook {
    std::string name;  // the template's name, as the library records give it ("BulletSpit")
    std::string kind;  // "bullet", "drop" or "npc"
    std::string model;
    std::string warning;  // may be empty
    std::optional<TrailLook> trail;
    std::optional<GlowLook> glow;
};

/// One dungeon's room: the void around it, the floor's tiles, the water, the door's number, and
/// the models of walls (variants drawn at random per block), decoration (likewise), trap and door.
struct LevelLook {
    std::string name;  // the dungeon's prefab name ("Crypt")
    engine::Color outside{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color floorLight{1.0f};
    engine::Color floorDark{1.0f};
    engine::Color floorGrout{1.0f};
    engine::Color waterDeep{1.0f};
    engine::Color waterShallow{1.0f};
    engine::Color waterFoam{1.0f};
    engine::Color doorNumber{1.0f};
    std::vector<std::string> walls;
    std::vector<std::string> decor;
    std::string trap;
    std::string door;
};

struct ViewLooks {
    static constexpr std::string_view RESOURCE = "Views/views.json";

    std::vector<LevelLook> levels;
    std::vector<ThingLook> things;

    /// The looks of an index, or none with the reason in `error` when it is not one.
    static std::optional<ViewLooks> Read(std::string_view json, std::string* error = nullptr);
};

#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

#include <array>
#include <map>
#include <memory>

/// The world's looks, read from its resources on first use (none without resources, or when the
/// index does not read: that is logged), with the water pieces of each room look made once.
class LookLibrary final : public engine::WorldModule {
public:
    explicit LookLibrary(engine::World& world);
    static LookLibrary& Of(engine::World& world) { return world.Module<LookLibrary>(); }

    const ViewLooks& looks() const { return _looks; }
    /// The sixteen water pieces of a room look of this library.
    const std::array<engine::MeshData, 16>& Water(const LevelLook& look) const;

private:
    ViewLooks _looks;
    std::map<std::string, std::unique_ptr<std::array<engine::MeshData, 16>>, std::less<>> _water;
};
