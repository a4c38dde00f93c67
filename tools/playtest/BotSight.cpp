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
#include "library/TuningRecords.h"
#include "playtest/GameState.h"
#include "presentation/hud/Joystick.h"
#include "presentation/views/BattleTemplates.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace bot {
namespace {

constexpr std::string_view HIGHLIGHT_BUTTON = "Tutorial/Button";
constexpr float CANVAS_WIDTH = 900.0f;        // canvas units across every screen
constexpr float FULL_PUSH = 1.5f;             // the finger goes this far past the pad's rim
constexpr float JOYSTICK_FALLBACK_Y = 0.75f;  // share of the screen's height, without a joystick
constexpr float LINE_STEP = 0.25f;            // world units between the samples of a line
constexpr int MAX_LINE_SAMPLES = 1024;        // far more than any room needs, so no line is endless
constexpr float BODY_CLEARANCE =
    0.45f;  // just inside the hero's radius: a body at a cell's middle clears its borders
constexpr float BODY_RING_STEP = 45.0f;  // degrees between the points tested around the body
constexpr float STEP_PROBE = 0.75f;      // how far ahead a step is tested: the body's edge and a bit
constexpr std::array OVERLAYS{"LoadingUI", "WaitingUI"};
constexpr float THROW_CLEARANCE = 0.05f;  // kept between a thrown weapon's rim and any wall
constexpr float VANTAGE_MARGIN = 0.5f;    // a vantage cell lies this far inside the fighting distances

/// The hero's body, with room to spare, can walk the segment without touching a wall, water or
/// trap, nor leaving the room.
bool WideOpen(const LevelData& level, engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0.0f) return true;
    const int samples = 1 + static_cast<int>(std::min(length / LINE_STEP, float{MAX_LINE_SAMPLES}));
    for (int i = 0; i <= samples; ++i) {
        const engine::Vec2 at = from + along * (static_cast<float>(i) / static_cast<float>(samples));
        for (int ring = 0; static_cast<float>(ring) * BODY_RING_STEP < 360.0f; ++ring) {
            const engine::Vec2 point =
                at + BODY_CLEARANCE * engine::HeadingVector(static_cast<float>(ring) * BODY_RING_STEP);
            const GridPoint cell = RoomGrid::CellAt(level.room->size, point);
            if (cell.x < 0 || cell.y < 0 || cell.x >= level.width() || cell.y >= level.height()) return false;
            if (!level.blocks.at(cell).IsWalkable(ENEMY_SEARCH)) return false;
        }
    }
    return true;
}

/// Where a hero at `from` who faces `to` lets go of his weapon: at his hand, turned with him.
engine::Vec2 ThrowPoint(engine::Vec2 hand, engine::Vec2 from, engine::Vec2 to) {
    if (from == to) return from;
    const float theta = (engine::Heading(hand) - engine::Heading(to - from) + 90.0f) * engine::DEG_TO_RAD;
    return from + glm::length(hand) * engine::Vec2(std::sin(theta), std::cos(theta));
}

/// The distance from a point to a segment.
float ToSegment(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float squared = glm::dot(ab, ab);
    const float t = squared > 0.0f ? std::clamp(glm::dot(point - a, ab) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + ab * t);
}

/// The distance from a segment to a box; 0 when they meet.
float SegmentToBox(engine::Vec2 a, engine::Vec2 b, engine::Vec2 low, engine::Vec2 high) {
    // Clipped to the box's slabs, the segment keeps a part inside exactly when they meet.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float d = b[axis] - a[axis];
        if (std::abs(d) < 1e-6f) {
            if (a[axis] < low[axis] || a[axis] > high[axis]) enter = 2.0f;
            continue;
        }
        float t0 = (low[axis] - a[axis]) / d, t1 = (high[axis] - a[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter <= leave) return 0.0f;
    // Apart, the nearest points pair an end of the segment with the box, or a corner with the segment.
    auto toBox = [&](engine::Vec2 p) { return glm::distance(p, glm::clamp(p, low, high)); };
    float nearest = std::min(toBox(a), toBox(b));
    for (const engine::Vec2 corner : {low, high, engine::Vec2(low.x, high.y), engine::Vec2(high.x, low.y)})
        nearest = std::min(nearest, ToSegment(corner, a, b));
    return nearest;
}

/// A weapon thrown by a hero at `from` flies to the body of radius `radius` at `to` without
/// touching a wall, the room's border or the closed door. A thin line of sight is not enough: a
/// weapon that grazes a corner bounces off it, and one that may bounce no more is lost.
bool ClearThrow(const LevelData& level, engine::Vec2 hand, engine::Vec2 from, engine::Vec2 to, float radius) {
    const engine::Vec2 start = ThrowPoint(hand, from, to);
    const float length = glm::distance(start, to);
    // It strikes where it first meets the body's rim.
    const engine::Vec2 end = length > radius ? to + (start - to) * (radius / length) : start;
    const float reach = BattleTemplates::WEAPON_RADIUS + THROW_CLEARANCE;
    const engine::Vec2 size = level.room->size;
    for (const engine::Vec2 point : {start, end}) {
        if (std::abs(point.x) > size.x * 0.5f - reach || point.y < reach || point.y > size.y - reach)
            return false;
    }
    const GridPoint low = RoomGrid::CellAt(size, glm::min(start, end) - engine::Vec2(reach));
    const GridPoint high = RoomGrid::CellAt(size, glm::max(start, end) + engine::Vec2(reach));
    // Rows run down the room, so the lower world point has the higher row.
    for (int x = std::max(low.x, 0); x <= std::min(high.x, level.width() - 1); ++x) {
        for (int y = std::max(high.y, 0); y <= std::min(low.y, level.height() - 1); ++y) {
            const ContentType content = level.blocks.at(x, y).lib.contentType;
            if (content != ContentType::WALL && content != ContentType::DOOR) continue;
            const engine::Vec2 centre = level.CellCentre({x, y});
            if (SegmentToBox(start, end, centre - engine::Vec2(0.5f), centre + engine::Vec2(0.5f)) < reach)
                return false;
        }
    }
    return true;
}

bool IsOverlay(const std::string& popup) {
    return std::ranges::any_of(OVERLAYS, [&](const char* name) { return popup == name; });
}

}  // namespace

/// A path finder over the current room's cells, made again when the room changes.
struct Eyes::Room {
    const LevelData* level = nullptr;
    std::unique_ptr<LevelData::PathFinder> pathfinder;

    /// Cell centres from the one after the hero's to the target's, empty without a way; the
    /// leading ones that the hero can cut straight across are left out, so that he does not
    /// graze the corners that a cell-by-cell walk turns at.
    std::vector<engine::Vec2> Route(const LevelData& data, engine::Vec2 from, engine::Vec2 to) {
        std::vector<engine::Vec2> route;
        const auto path = pathfinder->Search(data.ClampedCellAt(from), data.ClampedCellAt(to), ENEMY_SEARCH);
        for (std::size_t i = 1; i < path.size(); ++i) route.push_back(data.CellCentre(path[i]->cell()));
        if (route.empty()) return route;
        std::size_t first = 0;
        while (first + 1 < route.size() && WideOpen(data, from, route[first + 1])) ++first;
        route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(first));
        // Not even the next cell is straight ahead: back to the middle of his own first. Not from a
        // trap, though: off its middle the way is no more open than on it, and he would turn back
        // and forth there for good; he steps off it to the next cell.
        const BlockData& own = *path.front();
        if (!WideOpen(data, from, route.front()) && own.IsWalkable(ENEMY_SEARCH))
            route.insert(route.begin(), data.CellCentre(own.cell()));
        return route;
    }

    /// The way to the cell nearest the hero, by steps off traps, from whose middle a throw at the
    /// enemy flies clear and where the bot would stand and throw; empty when there is none.
    std::vector<engine::Vec2> Vantage(const LevelData& data, engine::Vec2 hand, engine::Vec2 from,
                                      engine::Vec2 enemy, float radius) {
        const GridPoint start = data.ClampedCellAt(from);
        Grid<char> seen(data.width(), data.height());
        std::queue<GridPoint> open;
        open.push(start);
        seen.at(start) = 1;
        while (!open.empty()) {
            const GridPoint cell = open.front();
            open.pop();
            const engine::Vec2 centre = data.CellCentre(cell);
            const float gap = Gap(centre, enemy, radius);
            if (gap >= KEEP_NEAR + VANTAGE_MARGIN && gap <= KEEP_FAR - VANTAGE_MARGIN &&
                ClearThrow(data, hand, centre, enemy, radius)) {
                if (cell == start) return {centre};
                return Route(data, from, centre);
            }
            for (const GridPoint step :
                 {GridPoint{0, -1}, GridPoint{-1, 0}, GridPoint{1, 0}, GridPoint{0, 1}}) {
                const GridPoint next{cell.x + step.x, cell.y + step.y};
                if (!seen.Contains(next) || seen.at(next) || !data.blocks.at(next).IsWalkable(ENEMY_SEARCH))
                    continue;
                seen.at(next) = 1;
                open.push(next);
            }
        }
        return {};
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
    sight.joystick = {static_cast<float>(screen.x) * 0.5f,
                      static_cast<float>(screen.y) * JOYSTICK_FALLBACK_Y};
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
        const LibEnemy* lib = enemy.hasEnemy() ? enemy.enemy()->data.lib : nullptr;
        sight.enemyRadii.push_back(lib != nullptr ? lib->size * 0.5f : 0.0f);
        sight.enemyVelocities.push_back(enemy.hasDirection() ? enemy.direction()->value : engine::Vec2(0.0f));
        sight.enemyWindingUp.push_back(enemy.hasPrepareTrigger() && enemy.prepareTrigger()->value);
        sight.enemyHealth.push_back(enemy.hasHealth() ? enemy.health()->current : 0.0f);
    }
    for (GameEntity& bullet : game.GetGroup(GameMatcher::Bullet()).Snapshot()) {
        if (!bullet.hasPosition()) continue;
        Shot shot{.at = bullet.position()->value};
        const LibBullet* lib = bullet.bullet()->data.lib;
        if (lib == nullptr || !bullet.hasDirection() || !bullet.hasSpeed()) {
            sight.shots.push_back(shot);
            continue;
        }
        // A shot's turn is only its spin: its flight is its direction, or the way to its point.
        const engine::Vec2 direction = bullet.direction()->value;
        const float speed = bullet.speed()->value;
        if (lib->moveType == BulletMoveType::DIRECTION)
            shot.velocity = direction * speed;
        else if (lib->moveType == BulletMoveType::TO_POINT)
            shot.velocity = engine::UnitOrZero(direction - shot.at) * speed;
        if (lib->moveType == BulletMoveType::ZONE) shot.radius = lib->prefabScale.x * 0.5f;
        sight.shots.push_back(shot);
    }
    for (GameEntity& door : game.GetGroup(GameMatcher::Door()).Snapshot()) {
        if (!door.hasPosition()) continue;
        sight.doorOpen = door.isDoorActive();
        sight.doorRoute = _room->Route(level, sight.hero, door.position()->value);
    }
    for (std::size_t i = 0; i < sight.open.size(); ++i) {
        const engine::Vec2 ahead =
            sight.hero + STEP_PROBE * engine::HeadingVector(45.0f * static_cast<float>(i));
        const GridPoint cell = RoomGrid::CellAt(level.room->size, ahead);
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < level.width() && cell.y < level.height();
        sight.open[i] = inside && level.blocks.at(cell).IsWalkable(ENEMY_SEARCH);
    }
    if (!sight.enemies.empty()) {
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < sight.enemies.size(); ++i)
            if (Gap(sight.hero, sight.enemies[i], sight.enemyRadii[i]) <
                Gap(sight.hero, sight.enemies[nearest], sight.enemyRadii[nearest]))
                nearest = i;
        const engine::Vec2 enemy = sight.enemies[nearest];
        const float radius = sight.enemyRadii[nearest];
        const engine::Vec2 hand = hero->player()->data.lib->weaponPos;
        sight.enemyRoute = _room->Route(level, sight.hero, enemy);
        sight.enemyInSight = ClearThrow(level, hand, sight.hero, enemy, radius);
        if (!sight.enemyInSight) sight.vantageRoute = _room->Vantage(level, hand, sight.hero, enemy, radius);
    }
    return sight;
}

}  // namespace bot
