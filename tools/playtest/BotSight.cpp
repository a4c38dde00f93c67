#include "playtest/BotSight.h"

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "library/EnemyRecords.h"
#include "playtest/GameState.h"
#include "presentation/hud/Joystick.h"

#include <algorithm>

namespace bot {
namespace {

constexpr std::string_view HIGHLIGHT_BUTTON = "Tutorial/Button";
constexpr float CANVAS_WIDTH = 900.0f;        // canvas units across every screen
constexpr float FULL_PUSH = 1.5f;             // the finger goes this far past the pad's rim
constexpr float JOYSTICK_FALLBACK_Y = 0.75f;  // share of the screen's height, without a joystick
constexpr std::array OVERLAYS{"LoadingUI", "WaitingUI"};

bool IsOverlay(const std::string& popup) {
    return std::ranges::any_of(OVERLAYS, [&](const char* name) { return popup == name; });
}

}  // namespace

/// A path finder over the current room's cells, made again when the room changes.
struct Eyes::Room {
    const LevelData* level = nullptr;
    std::unique_ptr<LevelData::PathFinder> pathfinder;

    /// Cell centres from the one after the hero's to the target's; empty without a way.
    std::vector<engine::Vec2> Route(const LevelData& data, engine::Vec2 from, engine::Vec2 to) {
        std::vector<engine::Vec2> route;
        const auto path = pathfinder->Search(data.ClampedCellAt(from), data.ClampedCellAt(to), ENEMY_SEARCH);
        for (std::size_t i = 1; i < path.size(); ++i) route.push_back(data.CellCentre(path[i]->cell()));
        return route;
    }
};

Eyes::Eyes() : _room(std::make_unique<Room>()) {}
Eyes::~Eyes() = default;

Sight Eyes::Look(Contexts& contexts, engine::World& world) {
    Sight sight;
    const nlohmann::ordered_json state = GameState::Read(contexts, world);
    sight.scene = state["scene"].get<std::string>();
    sight.levelState = state["levelState"].get<std::string>();
    sight.loading = state["loading"] != "NONE";
    for (const auto& popup : state["popups"])
        sight.popupOpen = sight.popupOpen || !IsOverlay(popup.get<std::string>());

    for (const engine::ControlInfo& control : engine::Controls::Reachable(world)) {
        if (std::string_view(control.path).ends_with(HIGHLIGHT_BUTTON))
            sight.highlight = control.screenCenter;
        else
            sight.controls.push_back({control.path, control.screenCenter});
    }

    const glm::ivec2 screen = engine::Ui::Of(world).screenSize();
    sight.joystick = {screen.x * 0.5f, screen.y * JOYSTICK_FALLBACK_Y};
    float padRadius = CANVAS_WIDTH * 0.1f;
    if (Joystick* joystick = Joystick::instance()) {
        padRadius = joystick->padRadius;
        if (auto* rect = joystick->gameObject().Get<engine::UiRect>()) sight.joystick = rect->ScreenCenter();
    }
    sight.joystickReach = FULL_PUSH * padRadius * static_cast<float>(screen.x) / CANVAS_WIDTH;

    GameContext& game = contexts.game();
    GameEntity* hero = game.playerEntity();
    if (!game.hasLevel() || hero == nullptr || !hero->hasPosition()) return sight;
    const LevelData& level = *game.level()->data;
    if (_room->level != &level) {
        _room->level = &level;
        _room->pathfinder = std::make_unique<LevelData::PathFinder>(level.blocks);
    }
    sight.inRoom = true;
    sight.hero = hero->position()->value;

    for (GameEntity& enemy : game.GetGroup(GameMatcher::Enemy()).Snapshot()) {
        if (enemy.hasDeath() || !enemy.hasPosition()) continue;
        sight.enemies.push_back(enemy.position()->value);
    }
    for (GameEntity& bullet : game.GetGroup(GameMatcher::Bullet()).Snapshot()) {
        if (!bullet.hasPosition()) continue;
        Shot shot{.at = bullet.position()->value};
        const LibBullet* lib = bullet.bullet()->data.lib;
        if (lib != nullptr && lib->moveType == BulletMoveType::DIRECTION && bullet.hasRotation() &&
            bullet.hasSpeed())
            shot.velocity = engine::HeadingVector(bullet.rotation()->value) * bullet.speed()->value;
        sight.shots.push_back(shot);
    }
    for (GameEntity& door : game.GetGroup(GameMatcher::Door()).Snapshot()) {
        if (!door.hasPosition()) continue;
        sight.doorOpen = door.isDoorActive();
        sight.doorRoute = _room->Route(level, sight.hero, door.position()->value);
    }
    if (!sight.enemies.empty()) {
        const auto nearest = std::ranges::min_element(
            sight.enemies, {}, [&](engine::Vec2 enemy) { return glm::distance(sight.hero, enemy); });
        sight.enemyRoute = _room->Route(level, sight.hero, *nearest);
    }
    return sight;
}

}  // namespace bot
