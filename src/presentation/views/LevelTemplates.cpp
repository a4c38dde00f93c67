#include <array>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/BodyView.h"
#include "presentation/views/Level.h"
#include "presentation/views/TemplateParts.h"

namespace BattleTemplates {

namespace {

constexpr float CELL = 1;
constexpr float TOP_BORDER_SPAN = 64;  // each half of the top border: wider than any room
constexpr float DOOR_GAP = 1;          // the gap in the top border above the door's cell
constexpr engine::Vec2 DOOR_TRIGGER_SIZE{1, 0.5f};
constexpr engine::Vec2 DOOR_TRIGGER_OFFSET{0, 0.75f};  // beyond the closed wall, in the border's gap
constexpr engine::Vec3 DOOR_STOP_AT{0, 1.25f, 0};      // behind the trigger: nothing leaves the room

LevelBorder Border(engine::GameObject& root, const char* name, std::array<engine::GameObject*, 4>& walls,
                   std::size_t index) {
    engine::GameObject& object = root.CreateChild(name);
    walls[index] = &object;
    auto& collider = object.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.layer = "LevelWall"});
    return {&collider, &object.transform()};
}

void Level(engine::GameObject& root) {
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
    level.wallPrefab = WALL;
    level.waterPrefab = WATER;
    level.trapPrefab = TRAP;
    level.groundDecorPrefab = GROUND_DECOR;
    level.doorPrefab = DOOR;
}

void Door(engine::GameObject& root) {
    root.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{
        .size = DOOR_TRIGGER_SIZE, .layer = "Trigger", .sensor = true, .offset = DOOR_TRIGGER_OFFSET});
    root.AddBehaviour<DoorView>();
    root.CreateChild(std::string(DoorView::WALL_CHILD))
        .AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.size = {CELL, CELL}, .layer = "LevelWall"});
    engine::GameObject& stop = root.CreateChild("Stop");
    stop.transform().localPosition(DOOR_STOP_AT);
    stop.AddBehaviour<engine::BoxCollider>(
        engine::BoxSettings{.size = {CELL, ::Level::BORDER}, .layer = "LevelWall"});
}

}  // namespace

void RegisterLevel(engine::Templates& templates) {
    templates.Register(std::string(LEVEL), Level);
    templates.Register(std::string(WALL), [](engine::GameObject& root) { Cell(root, "LevelWall", false); });
    templates.Register(std::string(WATER), [](engine::GameObject& root) { Cell(root, "LevelWater", false); });
    templates.Register(std::string(DOOR), Door);
    templates.Register(std::string(TRAP), [](engine::GameObject& root) { Cell(root, "Trigger", true); });
    templates.Register(std::string(GROUND_DECOR), Plain);
}

}  // namespace BattleTemplates
