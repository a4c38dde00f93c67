/*
 * Moves the hero once per frame in a fixed order: the heading is read from the joystick or the
 * exit rule, bent around obstacles when he walks non-stop, then turned into a body move, a facing,
 * footsteps and an animation state. The hero's direction component carries the heading between
 * these steps and from frame to frame, so without new input he keeps his last one. Steering keeps
 * a target cell on the hero between frames and asks the level for a grid path to it. Nothing
 * happens without a level, a living hero and a physics body.
 */
#include "battle/hero/PlayerMoveSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/combat/EffectRequests.h"
#include "battle/hero/ViewBody.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "library/ShopRecords.h"
#include "profile/records/AbExtensions.h"

namespace {

constexpr float START_SPEED_RATE = 0.6f;  // share of the way to full start speed per second
constexpr float EXIT_REACH = 1.5f;        // from the top gap, where the hero walks out on his own
constexpr float EXIT_AIM_BEYOND = 15;     // above the room's top edge
constexpr float STEPS_PER_SPEED = 3;      // footsteps per world unit of speed stat
constexpr float REACHED = 0.5f;           // a steering cell this near is reached
constexpr int AB_DEFAULT = -1;            // the coefficient's default value

/// The shortest-way blend of two headings.
float LerpAngle(float from, float to, float t) {
    return from + engine::DeltaAngle(from, to) * engine::Clamp01(t);
}

}  // namespace

// What one Execute call reads once and hands to its helpers. It holds references to the hero, body
// and level, so it must not outlive that call.
struct PlayerMoveSystem::Frame {
    GameEntity& hero;
    engine::Rigidbody& body;
    const LevelData& level;
    float dt;
    bool dragged;
    bool nonStop;
    engine::Vec2 start;  // where the body stood
    float speed = 0;     // this frame's walking speed
};

PlayerMoveSystem::PlayerMoveSystem(Contexts& contexts, const CombatServices& services)
    : _game(contexts.game()),
      _global(contexts.global()),
      _input(contexts.input()),
      _profile(contexts.profile()),
      _progress(contexts.progress()),
      _services(services),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _doors(_game.GetGroup(GameMatcher::Door())),
      _steerLayers(engine::Layers::Standard().Mask({"LevelWall", "LevelWater"})) {}

void PlayerMoveSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    if (hero == nullptr || !hero->hasView() || hero->hasDeath()) return;
    engine::Rigidbody* body = ViewBody::Of(*hero);
    if (body == nullptr) return;
    const JoystickInputComponent& joystick = *_input.joystickInput();
    const LibAbGroup* group = _profile.ab()->group;

    Frame frame{
        .hero = *hero,
        .body = *body,
        .level = *_game.level()->data,
        .dt = _global.time()->delta,
        .dragged = joystick.state == JoystickState::Dragging && glm::length(joystick.direction) > 0,
        .nonStop = group == nullptr || group->controls != ControlsType::NORMAL_MOVE_ATTACK,
        .start = ViewBody::Position(*hero, *body, ViewBody::UNPLACED_TOLERANCE),
    };
    // A reference into the component: the time lasts across frames while dragging and falls back
    // to 0 on release, so the next drag counts as fresh.
    float& dragTime = hero->playerMoveBoost()->time;
    dragTime = frame.dragged ? dragTime + frame.dt : 0;

    // The heading must be settled first, since Steer casts along it and may replace it, and the
    // move below uses the result.
    ReadDirection(frame);
    if (frame.nonStop) Steer(frame);

    ProgressEntity& stats = *_progress.playerStateEntity();
    float& startSpeed = stats.startSpeedStat()->value;
    // Closes 60% of the remaining gap to 1 per second, so it approaches full speed ever more
    // slowly: from 0.5, a frame of 0.02 s gives 0.5 + 0.5 * 0.6 * 0.02 = 0.506.
    startSpeed += (1 - startSpeed) * START_SPEED_RATE * frame.dt;
    const float going = frame.nonStop ? startSpeed : (frame.dragged ? 1.0f : 0.0f);
    // Only half of the speed follows the boost: a boost of 1 gives a factor of 1, a boost of 2
    // gives 1.5.
    frame.speed =
        stats.speedStat()->current * (0.5f + 0.5f * _progress.boost()->speed) * StartBoost(dragTime) * going;

    const engine::Vec2 next = frame.start + hero->direction()->value * frame.dt * frame.speed;
    hero->ReplacePosition(next);
    body->MovePosition(next);  // physics resolves the walls; the next frame starts where he ends

    // Comes after ReplacePosition, because Facing measures the way to the target from the hero's
    // new position.
    const engine::Vec2 facing = Facing(frame);
    hero->viewDirection()->value = facing;
    // The blend share is clamped to 1, so a long frame ends on the facing instead of turning past
    // it.
    hero->ReplaceRotation(LerpAngle(hero->rotation()->value, engine::Heading(facing),
                                    frame.dt * stats.rotationSpeed()->current));
    Footsteps(frame);
    UpdateMoveState(frame, facing);
}

void PlayerMoveSystem::ReadDirection(Frame& frame) {
    engine::Vec2& direction = frame.hero.direction()->value;
    if (frame.dragged) {
        direction = glm::normalize(_input.joystickInput()->direction);
        return;
    }
    // Left to himself, the hero changes heading here only when no enemies remain.
    if (!frame.nonStop || _enemies.count() > 0) return;
    const engine::Vec2 size = frame.level.room->size;
    const engine::Vec2 gap{0, size.y};
    // In a room 10 high, a hero at (1, 9) is about 1.41 from the gap at (0, 10), so he heads for
    // (0, 25). Once above the top edge he keeps aiming there at any distance.
    if (frame.start.y > size.y || glm::distance(frame.start, gap) < EXIT_REACH) {
        const engine::Vec2 exit{0, size.y + EXIT_AIM_BEYOND};
        direction = glm::normalize(exit - frame.start);
    }
}

void PlayerMoveSystem::Steer(Frame& frame) {
    GameEntity& hero = frame.hero;
    engine::Vec2& direction = hero.direction()->value;
    const std::optional<engine::CastHit> hit =
        ViewBody::PhysicsOf(*hero.view()->value)
            .CircleCast(frame.start, STEER_RADIUS, direction, _steerLayers, STEER_LOOKAHEAD);
    if (!hit) {
        // With the way clear the old target cell is dropped, so the next obstacle gets a fresh
        // choice.
        hero.ReplaceTargetMoveBlock(static_cast<const BlockData*>(nullptr));
        return;
    }
    const LevelData& level = frame.level;
    const float d = hit->distance;
    const int search = SearchContext();
    const BlockData* target = hero.hasTargetMoveBlock() ? hero.targetMoveBlock()->value : nullptr;
    // A new cell is picked only this close to the obstacle. Farther off, up to the lookahead, he
    // goes on steering for a cell he already has, or keeps his heading if he has none.
    if (d < STEER_RADIUS) {
        if (target == nullptr) {
            target = FindToBlock(level, search, frame.start, direction, TARGET_CELL_AHEAD);
            hero.ReplaceTargetMoveBlock(target);
        }
        if (target != nullptr && glm::distance(level.CellCentre(target->cell()), frame.start) < REACHED) {
            target = FindToBlock(level, search, frame.start, direction, TARGET_CELL_AHEAD);
            hero.ReplaceTargetMoveBlock(target);
        }
    }
    if (target == nullptr) return;

    const auto& path = level.FindPath(level.ClampedCellAt(frame.start), target->cell(), search);
    if (path.empty()) return;  // cut off from the cell he steers for: he keeps his direction
    // The first path cell is the one he stands in, so the second is the next to enter. A path of
    // one cell means he is already in the target's cell.
    const BlockData& next = path.size() > 1 ? *path[1] : *target;
    const engine::Vec2 toward = level.CellCentre(next.cell()) - frame.start;
    // A zero vector cannot be normalized.
    if (toward == engine::Vec2(0.0f)) return;
    const engine::Vec2 v = glm::normalize(toward);
    // A dragged hero snaps to the way around, because ReadDirection resets his heading from the
    // joystick each frame and a gradual turn would never add up.
    if (frame.dragged) {
        direction = v;
        return;
    }
    // The nearer the obstacle, the faster the turn: at distance 0.32 the share is 0.75, or 384
    // degrees per second, which is 7.68 degrees in a frame of 0.02 s.
    const float turn = (1 - d / STEER_LOOKAHEAD) * STEER_TURN_RATE * frame.dt;
    direction =
        engine::HeadingVector(engine::MoveTowardsAngle(engine::Heading(direction), engine::Heading(v), turn));
}

// Falls back on the walking direction when the target id is -1, when no entity has that id any
// more, or when the target stands exactly on the hero.
engine::Vec2 PlayerMoveSystem::Facing(const Frame& frame) const {
    const engine::Vec2 direction = frame.hero.direction()->value;
    if (frame.nonStop) return direction;
    const int targetId = frame.hero.target()->value;
    GameEntity* target = targetId != -1 ? ContextsExtensions::GetEntityWithId(_game, targetId) : nullptr;
    if (target == nullptr) return direction;
    const engine::Vec2 toward = target->position()->value - frame.hero.position()->value;
    return toward == engine::Vec2(0.0f) ? direction : glm::normalize(toward);
}

void PlayerMoveSystem::Footsteps(Frame& frame) {
    // The stride grows with the speed stat, so walking at exactly that speed gives three steps per
    // second whatever the stat; boosts quicken the steps.
    const float stride = _progress.playerStateEntity()->speedStat()->current / STEPS_PER_SPEED;
    float& step = frame.hero.step()->value;
    // Adds the distance asked for, not the distance covered, so steps go on while a wall holds him
    // back.
    step += frame.speed * frame.dt;
    if (step <= stride) return;
    // Keeping the remainder preserves the rhythm. At most one step is made per frame.
    step -= stride;
    EffectRequests::Request(_game, "PTKM4_SmokePuff_Ground_A_2", frame.hero.position()->value, 0);
    _services.PlaySound("PlayerStep");
}

// Picks the animation from the angle between facing and walking direction: 60 gives RUN_RIGHT, -45
// RUN_LEFT, and 135 or -135 RUN_BACK. Without a drag the state is IDLE, even while he walks on his
// own.
void PlayerMoveSystem::UpdateMoveState(const Frame& frame, engine::Vec2 facing) {
    PlayerMoveState state = PlayerMoveState::IDLE;
    if (frame.dragged) {
        const float t =
            engine::DeltaAngle(engine::Heading(facing), engine::Heading(frame.hero.direction()->value));
        if (t > -45 && t < 45)
            state = PlayerMoveState::RUN;
        else if (t >= 45 && t < 135)
            state = PlayerMoveState::RUN_RIGHT;
        else if (t > -135 && t <= -45)
            state = PlayerMoveState::RUN_LEFT;
        else
            state = PlayerMoveState::RUN_BACK;
    }
    if (!frame.hero.hasPlayerMoveState() || frame.hero.playerMoveState()->value != state)
        frame.hero.ReplacePlayerMoveState(state);
}

float PlayerMoveSystem::StartBoost(float dragTime) const {
    const AbComponent& ab = *_profile.ab();
    // If the time lookup yields the default of -1, no drag time lies below it and the factor stays
    // 1.
    return dragTime < AbExtensions::GetValue(ab, ABCoefType::MOVE_START_BOOST_TIME, AB_DEFAULT)
               ? AbExtensions::GetValue(ab, ABCoefType::MOVE_START_BOOST_SPEED, AB_DEFAULT)
               : 1.0f;
}

int PlayerMoveSystem::SearchContext() const {
    const auto doors = _doors.entities();
    // One inactive door is enough to count as shut; a room without doors counts as open.
    const bool shut = std::ranges::any_of(doors, [](const engine::Entity* door) {
        return !static_cast<const GameEntity*>(door)->isDoorActive();
    });
    return shut ? HERO_SEARCH_DOOR_SHUT : HERO_SEARCH;
}

// Visits square rings of growing radius around the cell of the aim point, keeping the best cell
// CheckBlock accepts.
const BlockData* PlayerMoveSystem::FindToBlock(const LevelData& level, int search, engine::Vec2 ppos,
                                               engine::Vec2 dir, float dist) {
    constexpr int ALWAYS_VISITED_RINGS = 3;
    const engine::Vec2 aim = ppos + dir * dist;
    const GridPoint g = level.ClampedCellAt(aim);
    const BlockData* best = nullptr;
    auto visit = [&](int x, int y) {
        const BlockData& n = level.blocks.at(x, y);
        if (CheckBlock(level, search, best, n, ppos, aim, dist)) best = &n;
    };
    for (int r = 1;; ++r) {
        // At the border, clamping makes later rings visit some cells again; that changes nothing,
        // as a cell must be strictly nearer to replace the best.
        const int xLow = std::max(g.x - r, 0), xHigh = std::min(g.x + r, level.width() - 1);
        const int yLow = std::max(g.y - r, 0), yHigh = std::min(g.y + r, level.height() - 1);
        for (int x = xLow; x <= xHigh; ++x) {
            visit(x, yLow);
            visit(x, yHigh);
        }
        // The corners were already visited with the rows above.
        for (int y = yLow + 1; y <= yHigh - 1; ++y) {
            visit(xLow, y);
            visit(xHigh, y);
        }
        if (r < ALWAYS_VISITED_RINGS) continue;
        const bool wholeRoom =
            xLow == 0 && yLow == 0 && xHigh == level.width() - 1 && yHigh == level.height() - 1;
        // After three rings the first one that leaves a best cell ends the search. The whole-room
        // test ends it when no cell qualifies.
        if (best != nullptr || wholeRoom) return best;
    }
}

// The cheap tests come first, so a path is searched only for cells that would win. The path limit
// of 5 cells allows at most 4 steps.
bool PlayerMoveSystem::CheckBlock(const LevelData& level, int search, const BlockData* p, const BlockData& n,
                                  engine::Vec2 playerPos, engine::Vec2 dirPos, float dist) {
    const ContentType content = n.lib.contentType;
    if (content == ContentType::WALL || content == ContentType::WATER) return false;
    const engine::Vec2 centre = level.CellCentre(n.cell());
    if (glm::distance(playerPos, centre) < dist) return false;
    if (p != nullptr && !(glm::distance(centre, dirPos) < glm::distance(level.CellCentre(p->cell()), dirPos)))
        return false;
    const auto& path = level.FindPath(level.ClampedCellAt(playerPos), n.cell(), search);
    return !path.empty() && static_cast<int>(path.size()) <= MAX_STEER_PATH;
}
