/*
 * Runs enemy behaviours one frame at a time, steered by the numeric parameters of their library
 * records. A step adds the frame time to clocks kept in value1 to value4 of the logic state and
 * returns true to go on or false when it is done. Each behaviour gives those four fields its own
 * meaning, and a field that no Start function fills must be zero before the first step. Walking,
 * charging and leaping write a velocity into the direction component, while Teleport sets the
 * position itself. Condition and Cmp judge library conditions and do not touch the logic state.
 */
#include "battle/enemies/EnemyBehaviours.h"

#include <glm/geometric.hpp>

#include "battle/combat/BattleExtensions.h"
#include "battle/combat/EffectRequests.h"
#include "battle/enemies/EnemyExtensions.h"
#include "battle/hero/ViewBody.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/entities/EntityLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "library/LibraryData.h"

namespace EnemyBehaviours {

namespace {

constexpr float WALK_TURN_RATE = 200;    // degrees per second while walking
constexpr float CHARGE_TURN_RATE = 720;  // degrees per second while charging
constexpr float LANDED = 0.3f;           // a jump within this of its point has landed
constexpr float MAX_LEAP = 2.0f;         // seconds in the air at most: longer than any room's width
constexpr float LEAD_PER_BOOST = 0.2f;   // seconds of aim lead per unit of the hero's boost
constexpr float SPAWN_EFFECT_HEIGHT = 0.1f;
constexpr const char* SPAWN_EFFECT = "PTKM2_EnemyDeathGhost_Ground White";

// The index is not checked here, so a record must hold as many parameters as its behaviour reads:
// Attack goes up to index 10 and needs eleven.
float P(const EnemyLogicState& state, int i) {
    return (*state.lib->parameters)[static_cast<std::size_t>(i)];
}
// Whole numbers are stored as floats and lose any fraction, so 2.9 reads as 2.
int IntP(const EnemyLogicState& state, int i) {
    return engine::TruncateToInt(P(state, i));
}

engine::Vec2 Here(const EnemyTurn& turn) {
    return turn.enemy.position()->value;
}
engine::Vec2 Hero(const EnemyTurn& turn) {
    return turn.hero.position()->value;
}

// Expects a unit vector or zero and stores a velocity: speed 3 with a frost factor of 0.5 gives
// 1.5 units per second. RunBounce and Jump set the direction themselves, so frost does not slow a
// charge or a leap.
void Walk(EnemyTurn& turn, engine::Vec2 along) {
    turn.enemy.direction()->value = along * turn.enemy.speed()->value * turn.frost;
}

// Turns by at most rate times the frame time, for example 4 degrees in 0.02 seconds at a rate of
// 200, so a large change of heading takes several frames.
void TurnToward(EnemyTurn& turn, engine::Vec2 v, float rate) {
    const float rotation = turn.enemy.rotation()->value;
    turn.enemy.ReplaceRotation(engine::MoveTowardsAngle(rotation, engine::Heading(v), rate * turn.dt));
}

bool WalkableForEnemies(const LevelData& level, GridPoint cell) {
    return level.blocks.at(cell).IsWalkable(ENEMY_SEARCH);
}

/// One frame toward `end` along a grid path; false once the enemy stands in that cell. With no
/// path at all it walks straight at the hero.
bool WalkPath(EnemyTurn& turn, GridPoint end) {
    const LevelData& level = turn.level;
    const auto& path = level.FindPath(level.ClampedCellAt(Here(turn)), end, ENEMY_SEARCH);
    // This fallback ignores the given end and never reports arrival, so only the caller's time
    // limit stops it.
    if (path.empty()) {
        Walk(turn, engine::UnitOrZero(Hero(turn) - Here(turn)));
        return true;
    }
    // The path begins with the enemy's own cell: a length of 1 means it has arrived, and otherwise
    // path[1] is the next cell to head for. On arrival the last direction is left as it was.
    if (path.size() == 1) return false;
    const engine::Vec2 along = engine::UnitOrZero(level.CellCentre(path[1]->cell()) - Here(turn));
    Walk(turn, along);
    TurnToward(turn, along, WALK_TURN_RATE);
    return true;
}

/// A uniformly drawn cell of the room, or none after MAX_DRAWS tries that `fits` refused.
template <class Fits>
std::optional<GridPoint> DrawCell(EnemyTurn& turn, Fits fits) {
    // The fixed number of tries bounds the cost of a frame, even in a room where no cell fits.
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const GridPoint cell{turn.services.random.Range(0, turn.level.width()),
                             turn.services.random.Range(0, turn.level.height())};
        if (WalkableForEnemies(turn.level, cell) && fits(cell)) return cell;
    }
    return std::nullopt;
}

void Prepare(GameEntity& enemy, bool on) {
    enemy.ReplacePrepareTrigger(on, 0);
}
void StartRunAnimation(GameEntity& enemy) {
    enemy.ReplaceMoveTrigger(true, 0);
}

/// Whether an entity that still exists and passes `test` entered the enemy's trigger; ids of
/// entities gone since are skipped.
template <class Test>
bool TriggeredBy(EnemyTurn& turn, Test test) {
    for (int id : turn.enemy.trigger()->enter) {
        GameEntity* other = ContextsExtensions::GetEntityWithId(turn.game, id);
        if (other != nullptr && test(*other)) return true;
    }
    return false;
}

engine::Vec2 AimPoint(EnemyTurn& turn, const EnemyLogicState& state, const LibBullet& bullet) {
    const engine::Vec2 size = turn.level.room->size;
    switch (static_cast<AttackTargetType>(IntP(state, 4))) {
        case AttackTargetType::PLAYER:
            return Hero(turn);
        case AttackTargetType::PLAYER_TO_MOVE: {
            // Where the hero will be when the bullet wakes, if he keeps walking.
            const float lead = bullet.activateDelay + turn.progress.boost()->value * LEAD_PER_BOOST;
            const engine::Vec2 ahead =
                Hero(turn) + turn.hero.direction()->value * turn.playerState.speedStat()->current * lead;
            // Room coordinates have x centred on 0 and y rising from 0. In a room 10 wide and 16
            // high the aim stays within -4 to 4 and 1 to 15, one unit inside the walls.
            return {engine::Clamp(ahead.x, 1 - size.x / 2, size.x / 2 - 1),
                    engine::Clamp(ahead.y, 1.0f, size.y - 1)};
        }
        case AttackTargetType::RANDOM: {
            const float x = turn.services.random.Range(0.0f, size.x);
            const float y = turn.services.random.Range(0.0f, size.y);
            return {x - size.x / 2 + 0.5f, size.y - y - 0.5f};
        }
        case AttackTargetType::SELF:
            break;
    }
    // SELF and any number outside the enum both end up aiming at the enemy's own position.
    return Here(turn);
}

void Volley(EnemyTurn& turn, const EnemyLogicState& state) {
    const LibBullet& bullet = *turn.library.GetBullet(IntP(state, 3));
    engine::Vec2 aim = AimPoint(turn, state, bullet);
    // Scatter moves the aim by exactly parameter 9 in a random direction, so the points lie on a
    // circle around the target, not throughout a disc; 0 turns scatter off.
    aim += engine::HeadingVector(turn.services.random.Range(0.0f, 360.0f)) * P(state, 9);
    if (state.lib->sound) turn.services.PlaySound(*state.lib->sound);
    EnemyExtensions::EnemyAttack(turn.game, turn.enemy, bullet, aim, static_cast<AttackType>(IntP(state, 6)),
                                 P(state, 7), IntP(state, 8), turn.services.random);
}

void Rescale(GameEntity& enemy, float s) {
    enemy.ReplaceScale(engine::Vec3(s));
}

/// The new place of a teleport: a walkable cell's centre within reach, kept inside the walls by
/// half the enemy's size; where the enemy stands when no cell is found.
engine::Vec2 TeleportTarget(EnemyTurn& turn, float reach) {
    const engine::Vec2 size = turn.level.room->size;
    const float half = turn.enemy.enemy()->data.lib->size * 0.5f;
    const engine::Vec2 from = Here(turn);
    // An enemy of size 2 in a room 10 wide is kept between x -4 and 4. The reach is tested against
    // this clamped place, not the cell's centre, so the final jump never exceeds it.
    auto place = [&](GridPoint cell) {
        const engine::Vec2 centre = turn.level.CellCentre(cell);
        return engine::Vec2{engine::Clamp(centre.x, -(size.x / 2 - half), size.x / 2 - half),
                            engine::Clamp(centre.y, half, size.y - half)};
    };
    const std::optional<GridPoint> cell =
        DrawCell(turn, [&](GridPoint c) { return glm::distance(from, place(c)) <= reach; });
    return cell ? place(*cell) : from;
}

}  // namespace

// The hero's cell is looked up anew each frame, so the path follows him. The walk ends when the
// enemy shares his cell or after parameter 0 seconds.
bool MoveToPlayerPath(EnemyTurn& turn, EnemyLogicState& state) {
    if (!WalkPath(turn, turn.level.ClampedCellAt(Hero(turn)))) return false;
    state.value1 += turn.dt;
    return state.value1 < P(state, 0);
}

// Has no end of its own and looks for no way around walls; whatever runs the behaviour has to stop
// it.
bool MoveToPlayerDirectly(EnemyTurn& turn, EnemyLogicState&) {
    const engine::Vec2 along = engine::UnitOrZero(Hero(turn) - Here(turn));
    Walk(turn, along);
    TurnToward(turn, along, WALK_TURN_RATE);
    return true;
}

bool Delay(EnemyTurn& turn, EnemyLogicState& state) {
    state.value1 += turn.dt;
    return state.value1 < P(state, 0);
}

// Starts all three clocks at the same random point within the wind-up, so enemies that begin
// together fire at different moments while shot and animation stay in step. The volley count in
// value3 is not set here and must already be 0.
void StartAttack(EnemyTurn& turn, EnemyLogicState& state) {
    const float phase = turn.services.random.Range(0.0f, P(state, 5));
    state.value1 = state.value2 = state.value4 = phase;
}

bool Attack(EnemyTurn& turn, EnemyLogicState& state) {
    const float windUp = P(state, 5);
    // With parameters 0, 1 and 5 at 0.5, 1 and 0.3 and no random phase, the animation starts at
    // 0.3, the volley leaves at 0.8 and the cycle ends at 1.3. Parameter 0 must not exceed
    // parameter 1: the cycle's end would reset the shot clock before it ever fired, and the attack
    // would never finish.
    const float cycle = P(state, 1) + windUp;
    float& shotClock = state.value1;
    float& cycleClock = state.value2;
    float& volleys = state.value3;
    float& animationClock = state.value4;
    shotClock += turn.dt;
    cycleClock += turn.dt;
    animationClock += turn.dt;

    if (shotClock >= P(state, 0) + windUp) {
        Volley(turn, state);
        shotClock -= cycle;
        volleys = static_cast<float>(engine::TruncateToInt(volleys) + 1);
    }
    if (cycleClock >= cycle) {
        // Sets the shot clock back to the cycle clock, so rounding cannot drive the two apart over
        // many volleys.
        shotClock = cycleClock = cycleClock - cycle;
        return engine::TruncateToInt(volleys) < IntP(state, 2);
    }
    if (animationClock >= windUp) {
        animationClock -= cycle;
        turn.enemy.ReplaceAttackTrigger(0, 1.0f);
    }
    TurnToward(turn, Hero(turn) - Here(turn), P(state, 10));
    return true;
}

// Faces the hero during the wind-up, then charges along a fixed line. Parameter 3 limits the whole
// behaviour including the wind-up; parameter 1 is the charge speed.
bool RunBounce(EnemyTurn& turn, EnemyLogicState& state) {
    const float windUp = P(state, 0);
    float& chargeClock = state.value1;
    float& elapsed = state.value2;
    float& bounces = state.value3;
    chargeClock += turn.dt;
    elapsed += turn.dt;
    const engine::Vec2 toHero = engine::UnitOrZero(Hero(turn) - Here(turn));
    engine::Vec2& direction = turn.enemy.direction()->value;

    if (chargeClock >= windUp) {
        direction = toHero * P(state, 1);
        // Keeps the charge from starting twice: with a wind-up of 0.5 and a limit of 3 the clock
        // drops to -2.5 and would be ready again at 3.5, after the behaviour has ended.
        chargeClock -= P(state, 3);
        StartRunAnimation(turn.enemy);
        Prepare(turn.enemy, false);
    }
    engine::Vec2 facing = toHero;
    if (elapsed >= windUp) {
        // The hero and weapons do not count as obstacles; any other entity that enters the trigger
        // does.
        const bool hitSomething =
            TriggeredBy(turn, [](GameEntity& e) { return !e.hasPlayer() && !e.hasWeapon(); });
        if (hitSomething) {
            // The charge glances off the wall ahead, whichever side it touched.
            if (turn.physics != nullptr) {
                // The reflection keeps the speed: direction (3, -2) against a normal of (0, 1)
                // becomes (3, 2). If the ray finds no wall the direction stays, but the bounce is
                // still counted.
                if (const auto wall = turn.physics->RayCast(Here(turn), direction, turn.wallLayers))
                    direction -= 2 * glm::dot(direction, wall->normal) * wall->normal;
            }
            bounces = static_cast<float>(engine::TruncateToInt(bounces) + 1);
        }
        facing = engine::UnitOrZero(direction);
    }
    TurnToward(turn, facing, CHARGE_TURN_RATE);
    // The allowed number of bounces is inclusive: with parameter 2 at 2, the third bounce ends the
    // charge.
    if (P(state, 2) >= bounces) return elapsed < P(state, 3);
    return false;
}

// Shrinks the enemy, hides it, then lets it grow at a new place. With vanish 0.5, reappear 0.5 and
// duration 2, it is gone from 0.5 to 1.5 and back at full size at 2.
bool Teleport(EnemyTurn& turn, EnemyLogicState& state) {
    const float vanish = P(state, 0);
    const float reappear = P(state, 1);
    const float duration = P(state, 2);
    float& vanishClock = state.value1;
    float& reappearClock = state.value2;
    float& elapsed = state.value3;
    vanishClock += turn.dt;
    reappearClock += turn.dt;
    elapsed += turn.dt;
    GameEntity& enemy = turn.enemy;

    if (vanishClock >= vanish) {
        vanishClock -= 2 * duration;  // once a step
        enemy.ReplaceActive(false);
        enemy.ReplaceCollisionActive(false);
    } else if (vanishClock > 0) {
        // With a vanish time of 0 the branch above is taken in the first frame and leaves the
        // clock negative, so this division never meets a zero.
        Rescale(enemy, (vanish - vanishClock) / vanish);
    }
    if (reappearClock >= duration - reappear) {
        reappearClock -= 2 * duration;
        enemy.ReplaceActive(true);
        enemy.ReplaceCollisionActive(true);
        const engine::Vec2 place = TeleportTarget(turn, P(state, 3));
        enemy.ReplacePosition(place);
        // The physics body holds a position of its own and has to move along with the component,
        // or the two would disagree about where the enemy is.
        if (engine::Rigidbody* body = ViewBody::Of(enemy)) body->position(place);
    }
    if (elapsed >= duration) {
        // The growth below stops just short of full size, so the last frame sets it exactly.
        Rescale(enemy, 1);
        return false;
    }
    if (elapsed > duration - reappear) Rescale(enemy, (elapsed - (duration - reappear)) / reappear);
    return true;
}

void StartMoveToRandomPath(EnemyTurn& turn, EnemyLogicState& state) {
    const engine::Vec2 from = Here(turn);
    const float reach = P(state, 0);
    const std::optional<GridPoint> drawn = DrawCell(
        turn, [&](GridPoint cell) { return glm::distance(from, turn.level.CellCentre(cell)) <= reach; });
    const GridPoint target = drawn ? *drawn : turn.level.ClampedCellAt(from);  // else it stays
    // The target cell travels in the state's float fields and MoveToRandomPath truncates it back,
    // which leaves value3 as the clock. If the draw failed, the target is the enemy's own cell,
    // which WalkPath treats as arrived.
    state.value1 = static_cast<float>(target.x);
    state.value2 = static_cast<float>(target.y);
    StartRunAnimation(turn.enemy);
}

bool MoveToRandomPath(EnemyTurn& turn, EnemyLogicState& state) {
    const GridPoint target{engine::TruncateToInt(state.value1), engine::TruncateToInt(state.value2)};
    if (!WalkPath(turn, target)) return false;
    state.value3 += turn.dt;
    return state.value3 < P(state, 1);
}

bool SelfDestruction(EnemyTurn& turn, EnemyLogicState& state) {
    state.value1 += turn.dt;
    if (state.value1 < P(state, 0)) return true;
    state.value1 -= P(state, 0);
    GameEntity& enemy = turn.enemy;
    // The enemy dies by damage equal to its current health, dealt through the ordinary damage path
    // with itself as the attacker.
    BattleExtensions::Damage(turn.game, turn.profile, turn.playerState, &enemy, enemy,
                             enemy.health()->current, false, turn.services);
    return false;
}

// Fixes the landing point before the wind-up, so a hero who moves in the meantime can escape the
// leap. Jump reads it from value3 and value4 and keeps its clocks in value1 and value2.
void StartJump(EnemyTurn& turn, EnemyLogicState& state) {
    state.value3 = Hero(turn).x;
    state.value4 = Hero(turn).y;
    Prepare(turn.enemy, true);
}

bool Jump(EnemyTurn& turn, EnemyLogicState& state) {
    const float windUp = P(state, 0);
    const engine::Vec2 landing{state.value3, state.value4};
    state.value1 += turn.dt;
    state.value2 += turn.dt;
    const engine::Vec2 along = engine::UnitOrZero(landing - Here(turn));
    turn.enemy.ReplaceRotation(engine::Heading(along));
    if (state.value1 >= windUp) {
        state.value1 -= 10 * windUp;  // it leaps once
        StartRunAnimation(turn.enemy);
        Prepare(turn.enemy, false);
        if (state.lib->sound) turn.services.PlaySound(*state.lib->sound);
    }
    // The heading is taken anew each frame, so an enemy that overshoots the landing point turns
    // back to it.
    if (state.value2 >= windUp) turn.enemy.direction()->value = along * P(state, 1);
    // A leap that a wall cuts short ends where it is stopped rather than press on for good.
    if (state.value2 >= windUp + MAX_LEAP) return false;
    return glm::distance(Here(turn), landing) > LANDED;
}

bool Spawn(EnemyTurn& turn, EnemyLogicState& state) {
    constexpr int MAX_ATTEMPTS = 100;
    // A zero clock marks the first step, so the attack animation starts once, provided that
    // frame's time is above 0.
    if (state.value1 == 0) turn.enemy.ReplaceAttackTrigger(0, 1.0f);
    state.value1 += turn.dt;
    const int wanted = IntP(state, 1);
    // The frame that reaches the delay is also the one that returns false below, so the minions
    // appear only once.
    if (state.value1 >= P(state, 3) && wanted >= 1) {
        const engine::Vec2 size = turn.level.room->size;
        const LibBlockGrid noCells;  // a room without a grid has only floor
        const LibBlockGrid& cells = turn.level.room->blocks ? *turn.level.room->blocks : noCells;
        int made = 0;
        // The tries are shared by all the minions, so in cramped surroundings fewer than wanted
        // may appear, or none.
        for (int attempt = 0; attempt < MAX_ATTEMPTS && made < wanted; ++attempt) {
            const engine::Vec2 around =
                Here(turn) + engine::HeadingVector(turn.services.random.Range(0.0f, 360.0f)) * P(state, 2);
            const engine::Vec2 at{engine::Clamp(around.x, 0.5f - size.x / 2, size.x / 2 - 0.5f),
                                  engine::Clamp(around.y, 0.5f, size.y - 1)};
            const GridPoint cell = RoomGrid::CellAt(size, at);
            // A cell outside the grid or without a block counts as free floor.
            if (cells.Contains(cell.x, cell.y) && cells.at(cell.x, cell.y)) {
                const ContentType content = cells.at(cell.x, cell.y)->contentType;
                if (content == ContentType::WALL || content == ContentType::WATER ||
                    content == ContentType::TRAP)
                    continue;
            }
            GameEntity& minion =
                EnemyExtensions::CreateEnemy(turn.game, IntP(state, 0), turn.library, turn.playerState, at);
            if (turn.progress.hasStatisticsRoom())
                turn.progress.statisticsRoom()->enemyHealth += minion.health()->max;
            minion.isSpawned(true);  // minions give no drops
            EffectRequests::Request(turn.game, SPAWN_EFFECT, at, SPAWN_EFFECT_HEIGHT);
            ++made;
        }
    }
    return state.value1 < P(state, 3);
}

bool Condition(EnemyTurn& turn, const LibEnemyLogicCondition& condition) {
    auto c = [&](int i) { return (*condition.parameters)[static_cast<std::size_t>(i)]; };
    // Evaluated only when called, so ALWAYS and PLAYER_COLLISION need no parameters. HEALTH and
    // PLAYER_DISTANCE read the comparison from parameter 0 and the threshold from parameter 1,
    // while PLAYER_LOOK uses parameter 0 as the radius of its cast.
    auto cmp = [&] { return static_cast<CmpType>(engine::TruncateToInt(c(0))); };
    switch (condition.type) {
        case EnemyLogicConditionType::ALWAYS:
            return true;
        case EnemyLogicConditionType::PLAYER_COLLISION:
            return TriggeredBy(turn, [](GameEntity& e) { return e.hasPlayer(); });
        case EnemyLogicConditionType::HEALTH: {
            const HealthComponent& health = *turn.enemy.health();
            // Compares a fraction, not points: 30 of 120 health is 0.25, so the threshold belongs
            // between 0 and 1.
            return Cmp(health.current / health.max, c(1), cmp());
        }
        case EnemyLogicConditionType::PLAYER_DISTANCE:
            return Cmp(glm::distance(Here(turn), Hero(turn)), c(1), cmp());
        case EnemyLogicConditionType::PLAYER_LOOK: {
            if (turn.physics == nullptr) return false;
            // The enemy sees the hero only if the cast toward him reports the hero's own collider;
            // anything on the sight layers that is reported instead blocks the view.
            const auto hit = turn.physics->CircleCast(
                Here(turn), c(0), engine::UnitOrZero(Hero(turn) - Here(turn)), turn.sightLayers);
            if (!hit) return false;
            GameEntity* seen = turn.game.FindLinkedEntity(&hit->collider->gameObject());
            return seen != nullptr && seen->hasPlayer();
        }
    }
    return false;
}

// EQUAL is an exact float comparison, so it suits values that are set rather than computed. The
// comparison type comes from library numbers, and one that matches no case gives false.
bool Cmp(float value, float t, CmpType type) {
    switch (type) {
        case CmpType::EQUAL:
            return value == t;
        case CmpType::LESS:
            return value < t;
        case CmpType::LESS_EQUAL:
            return value <= t;
        case CmpType::GREAT:
            return value > t;
        case CmpType::GREAT_EQUAL:
            return value >= t;
    }
    return false;
}

}  // namespace EnemyBehaviours
