// The room's templates: the level itself, and its walls, water, traps, decoration and door. Each
// room look of the content (content/views/, kind "level") gets a set of its own under its
// dungeon's name; the bare set, with bodies and no looks, serves rooms with no look, as in
// tests that read no content.
#include <array>
#include <string>

#include "engine/motion/TrackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/FloorArt.h"
#include "presentation/views/Level.h"
#include "presentation/views/LevelViews.h"
#include "presentation/views/TemplateParts.h"
#include "presentation/views/ViewLooks.h"

namespace BattleTemplates {

namespace {

constexpr float CELL = 1;
constexpr float TOP_BORDER_SPAN = 64;  // each half of the top border: wider than any room
constexpr float DOOR_GAP = 1;          // the gap in the top border above the door's cell
constexpr engine::Vec2 DOOR_TRIGGER_SIZE{1, 0.5f};
constexpr engine::Vec2 DOOR_TRIGGER_OFFSET{0, 0.75f};  // beyond the closed wall, in the border's gap
constexpr engine::Vec3 DOOR_STOP_AT{0, 1.25f, 0};      // behind the trigger: nothing leaves the room
// The closed door fills the back half of its cell, where its leaves stand in line with the wall.
constexpr engine::Vec2 DOOR_WALL_SIZE{1, 0.5f};
constexpr engine::Vec2 DOOR_WALL_OFFSET{0, 0.25f};
constexpr engine::Vec3 DOOR_MODEL_AT{0, 0.5f, 0};
constexpr engine::Vec3 DOOR_NUMBER_AT{0, 0.3f, -2.45f};  // over the arch's keystone
constexpr float DOOR_NUMBER_SIZE = 0.62f;
constexpr engine::Vec3 DOOR_LIGHT_AT{0, 0.9f, 0};  // in the passage, seen through the open leaves
constexpr engine::Color DOOR_LIGHT{1.0f, 0.78f, 0.42f, 0.9f};
constexpr float DOOR_LIGHT_SIZE = 2.2f;
constexpr float OUTSIDE_SPAN = 400;  // the void under and around the room, wider than any view
constexpr float TRAP_PLATE = 0.9f;   // of a cell
constexpr int TRAP_ORDER = Ground::SORTING_ORDER + 1;
constexpr float TRAP_PLATE_SHADE = 0.55f;  // the plate is the floor's grout, darker
constexpr float CAP_DARK_SHADE = 0.97f;    // every other stone of the slabs beyond the walls
constexpr float CAP_GROUT_SHADE = 0.72f;   // the joints between them

engine::Color Shaded(engine::Color color, float shade) {
    return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

/// The top of a wall model: the colour and height of its highest point.
struct Cap {
    engine::Color color{1.0f};
    float height = 0.0f;
};

void FindCap(const engine::ModelPart& part, Cap& cap) {
    for (const engine::MeshVertex& vertex : part.mesh.vertices) {
        const float height = -(vertex.position.z + part.position.z);
        if (height > cap.height) cap = {vertex.color, height};
    }
    for (const engine::ModelPart& child : part.parts) FindCap(child, cap);
}

Cap CapOf(const engine::Model& model) {
    Cap cap;
    for (const engine::ModelPart& part : model.parts) FindCap(part, cap);
    return cap;
}

LevelBorder Border(engine::GameObject& root, const char* name, std::array<engine::GameObject*, 4>& walls,
                   std::size_t index) {
    engine::GameObject& object = root.CreateChild(name);
    walls[index] = &object;
    auto& collider = object.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.layer = "LevelWall"});
    return {&collider, &object.transform()};
}

/// One child a model, each holding its look; a model the library lacks is left out.
std::vector<engine::GameObject*> Variants(engine::GameObject& root, const std::vector<std::string>& names) {
    std::vector<engine::GameObject*> variants;
    engine::ModelLibrary& models = engine::ModelLibrary::Of(root.world());
    for (const std::string& name : names) {
        if (models.Find(name) == nullptr) continue;
        engine::GameObject& variant = root.CreateChild(name);
        models.Build(name, variant);
        variants.push_back(&variant);
    }
    return variants;
}

/// The template of one piece of a look.
std::string PieceOf(const LevelLook* look, std::string_view piece, std::string_view bare) {
    return look == nullptr ? std::string(bare) : LevelTemplate(look->name) + "/" + std::string(piece);
}

void Level(engine::GameObject& root, const LevelLook* look) {
    ::Level& level = root.AddBehaviour<::Level>();
    level.bottom = Border(root, "Bottom", level.wallObjects, 0);
    level.left = Border(root, "Left", level.wallObjects, 1);
    level.right = Border(root, "Right", level.wallObjects, 2);
    level.top = Border(root, "Top", level.wallObjects, 3);
    // The top border is two walls with the door's gap between them.
    const float halfOffset = (TOP_BORDER_SPAN + DOOR_GAP) * 0.5f;
    level.top.collider->size({TOP_BORDER_SPAN, ::Level::BORDER});
    level.top.collider->offset({-halfOffset, 0});
    level.top.transform->gameObject().AddBehaviour<engine::BoxCollider>(engine::BoxSettings{
        .size = {TOP_BORDER_SPAN, ::Level::BORDER}, .layer = "LevelWall", .offset = {halfOffset, 0}});
    level.wallPrefab = PieceOf(look, "Wall", WALL);
    level.waterPrefab = PieceOf(look, "Water", WATER);
    level.trapPrefab = PieceOf(look, "Trap", TRAP);
    level.groundDecorPrefab = PieceOf(look, "GroundDecor", GROUND_DECOR);
    level.doorPrefab = PieceOf(look, "Door", DOOR);
    if (look == nullptr) return;

    engine::GameObject& outside = root.CreateChild("Outside");
    outside.transform().localScale({OUTSIDE_SPAN, OUTSIDE_SPAN, 1});
    outside.AddBehaviour<FloorFill>().color = look->outside;
    engine::GameObject& groundObject = root.CreateChild("Ground");
    Ground& ground = groundObject.AddBehaviour<Ground>();
    ground.light = look->floorLight;
    ground.dark = look->floorDark;
    ground.grout = look->floorGrout;
    level.spriteRendererGround = &ground;
    RoomBorders& borders = root.CreateChild("Borders").AddBehaviour<RoomBorders>();
    engine::ModelLibrary& models = engine::ModelLibrary::Of(root.world());
    for (const std::string& name : look->walls)
        if (models.Find(name) != nullptr) borders.walls.push_back(name);
    level.borders = &borders;
    if (borders.walls.empty()) return;
    const Cap cap = CapOf(*models.Find(borders.walls.front()));
    borders.capHeight = cap.height;
    for (Ground*& slab : borders.slabs) {
        slab = &borders.gameObject().CreateChild("Slab").AddBehaviour<Ground>();
        slab->light = cap.color;
        slab->dark = Shaded(cap.color, CAP_DARK_SHADE);
        slab->grout = Shaded(cap.color, CAP_GROUT_SHADE);
    }
}

void Wall(engine::GameObject& root, const LevelLook* look) {
    root.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.size = {CELL, CELL}, .layer = "LevelWall"});
    auto& wall = root.AddBehaviour<::Wall>();
    if (look != nullptr) wall.objects = Variants(root, look->walls);
}

void GroundDecor(engine::GameObject& root, const LevelLook* look) {
    auto& decor = root.AddBehaviour<::GroundDecor>();
    if (look != nullptr) decor.objects = Variants(root, look->decor);
}

void Water(engine::GameObject& root, const LevelLook* look) {
    root.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.size = {CELL, CELL}, .layer = "LevelWater"});
    auto& water = root.AddBehaviour<::Water>();
    if (look == nullptr) return;
    const auto& pieces = LookLibrary::Of(root.world()).Water(*look);
    for (std::size_t i = 0; i < pieces.size(); ++i) water.sprites[i] = &pieces[i];
    auto corner = [&](const char* name, float x, float y) {
        engine::GameObject& object = root.CreateChild(name);
        object.transform().localPosition({x * CELL * 0.5f, y * CELL * 0.5f, 0});
        return &object.AddBehaviour<engine::MeshRenderer>(pieces[0]);
    };
    water.nw = corner("NW", -1, 1);
    water.ne = corner("NE", 1, 1);
    water.sw = corner("SW", -1, -1);
    water.se = corner("SE", 1, -1);
}

void Trap(engine::GameObject& root, const LevelLook* look) {
    root.AddBehaviour<engine::BoxCollider>(
        engine::BoxSettings{.size = {CELL, CELL}, .layer = "Trigger", .sensor = true});
    auto& trap = root.AddBehaviour<::Trap>();
    if (look == nullptr) return;
    trap.order = TRAP_ORDER;
    engine::GameObject& plate = root.CreateChild("Plate");
    trap.plate = &plate.AddBehaviour<engine::SpriteRenderer>(nullptr, engine::Vec2(TRAP_PLATE * CELL),
                                                             Shaded(look->floorGrout, TRAP_PLATE_SHADE));
    engine::ModelLibrary::Of(root.world()).Build(look->trap, root.CreateChild("Spikes"));
}

void Door(engine::GameObject& root, const LevelLook* look) {
    root.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{
        .size = DOOR_TRIGGER_SIZE, .layer = "Trigger", .sensor = true, .offset = DOOR_TRIGGER_OFFSET});
    auto& door = root.AddBehaviour<::Door>();
    engine::GameObject& wall = root.CreateChild("Wall");
    wall.AddBehaviour<engine::BoxCollider>(
        engine::BoxSettings{.size = DOOR_WALL_SIZE, .layer = "LevelWall", .offset = DOOR_WALL_OFFSET});
    door.wall = &wall;
    engine::GameObject& stop = root.CreateChild("Stop");
    stop.transform().localPosition(DOOR_STOP_AT);
    stop.AddBehaviour<engine::BoxCollider>(
        engine::BoxSettings{.size = {CELL, ::Level::BORDER}, .layer = "LevelWall"});
    if (look == nullptr) return;

    engine::ModelLibrary& models = engine::ModelLibrary::Of(root.world());
    if (models.Find(look->door) != nullptr) {
        // Closed, the door is drawn by its wall; open, by the copy its clips swing.
        engine::GameObject& closed = wall.CreateChild("Closed");
        closed.transform().localPosition(DOOR_MODEL_AT);
        models.Build(look->door, closed);
        engine::GameObject& open = root.CreateChild("Open");
        open.transform().localPosition(DOOR_MODEL_AT);
        models.Build(look->door, open);
        std::vector<const engine::Clip*> clips;
        for (const engine::Clip& clip : models.Clips(look->door).clips) clips.push_back(&clip);
        door.skeletonAnimation = &open.AddBehaviour<engine::TrackPlayer>(std::move(clips));
    }
    engine::GameObject& light = root.CreateChild("Light");
    light.transform().localPosition(DOOR_LIGHT_AT);
    light.AddBehaviour<Glow>(DOOR_LIGHT, DOOR_LIGHT_SIZE);
    door.activeEffects.push_back(&light);
    engine::GameObject& number = root.CreateChild("Number");
    number.transform().localPosition(DOOR_NUMBER_AT);
    door.levelText = &number.AddBehaviour<engine::TextRenderer>(nullptr, std::string(), DOOR_NUMBER_SIZE,
                                                                look->doorNumber);
}

void RegisterSet(engine::Templates& templates, const LevelLook* look) {
    templates.Register(look == nullptr ? std::string(LEVEL) : LevelTemplate(look->name),
                       [look](engine::GameObject& root) { Level(root, look); });
    templates.Register(PieceOf(look, "Wall", WALL), [look](engine::GameObject& root) { Wall(root, look); });
    templates.Register(PieceOf(look, "Water", WATER),
                       [look](engine::GameObject& root) { Water(root, look); });
    templates.Register(PieceOf(look, "Door", DOOR), [look](engine::GameObject& root) { Door(root, look); });
    templates.Register(PieceOf(look, "Trap", TRAP), [look](engine::GameObject& root) { Trap(root, look); });
    templates.Register(PieceOf(look, "GroundDecor", GROUND_DECOR),
                       [look](engine::GameObject& root) { GroundDecor(root, look); });
}

}  // namespace

std::string LevelTemplate(std::string_view dungeonPrefab) {
    return std::string(LEVELS) + std::string(dungeonPrefab);
}

void RegisterLevel(engine::Templates& templates) {
    RegisterSet(templates, nullptr);
    for (const LevelLook& look : LookLibrary::Of(templates.world()).looks().levels)
        RegisterSet(templates, &look);
}

}  // namespace BattleTemplates
