// A whole frame of a heavy room without drawing: the game's own system list and the engine's
// frame (with its physics step) in an 11 x 15 room with wall rows, 50 enemies of which half walk
// grid paths to the hero, 500 bouncing enemy shots and 30 thrown weapons. Nothing dies: the
// hero and the enemies have health enough for any run, and the shots and weapons are topped up
// whenever some end. Beside it, a bare Box2D step of the same bodies in the same room, for the
// physics' share. Both count the shots found outside the room after the last frame: a bench
// whose shots have flown off measures an emptied room.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/combat/BulletExtensions.h"
#include "battle/hero/WeaponExtensions.h"
#include "battle/run/RunProgress.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Random.h"
#include "support/RunWorld.h"

namespace {

constexpr float FRAME = testing_support::RunWorld::FRAME;
constexpr int BULLETS = 500;
constexpr int WEAPONS = 30;
constexpr float ENDLESS = 1e9f;
constexpr int WALKER = 1, IDLER = 2, SWORD = 10;

// 'W' walks a grid path to the hero, 'E' stands; 25 of each. The door stays shut while they
// live, so that no shot leaves the room by its gap.
const std::vector<std::string> HEAVY_ROOM = {
    "WEWEWDWEWEW", "EWEWEWEWEWE", "WEWEWEWEWEW", "EWEWEWEWEWE", "WEW..E..EWE",
    "###.....###", "...........", "...........", "...#####...", "...........",
    "...........", "...........", "...........", "...........", ".....@.....",
};

// The room's floor, in world units: 11 cells wide about x = 0, 15 high from y = 0.
constexpr float ROOM_HALF_WIDTH = 5.5f, ROOM_HEIGHT = 15.f;

bool InRoom(engine::Vec2 at) {
    return std::abs(at.x) <= ROOM_HALF_WIDTH && at.y >= 0 && at.y <= ROOM_HEIGHT;
}

struct HeavyRoom : testing_support::RunWorld {
    const LibBullet* shot = nullptr;
    const LibWeapon* sword = nullptr;

    HeavyRoom() : RunWorld(5) {
        Library();
        Start();
        contexts.profile().ReplaceSaveEnabled(1);  // the bench writes no save file
        ProgressExtensions::PlayDungeon(contexts, 1, 0, nullptr);
        while (levelState() != LevelState::BATTLE) Frame();
        contexts.game().playerEntity()->ReplaceHealth(ENDLESS, ENDLESS);
        Steer({0.3f, 1});
        TopUp();
    }

    void Library() {
        LibGlobals& globals = library->globals.emplace();
        globals.enemyHealthCoef = globals.enemyAttackCoef = 1;
        globals.invulnerabilityTtl = 1;
        LibPlayer& player = library->player.emplace();
        player.attack = 1;
        player.health = 100;
        player.attackSpeed = 4;
        player.weaponSpeed = 10;
        player.speed = 4;
        player.rotationSpeed = 720;
        player.defWeapon = SWORD;
        player.defArmor = player.defRing = player.defBoots = -1;
        library->boost.emplace().max = 10;
        library->rage.emplace();
        LibItem& item = library->items->emplace_back(std::in_place).emplace();
        item.id = SWORD;
        item.contentId = SWORD;
        LibWeapon& weapon = library->weapons->emplace_back(std::in_place).emplace();
        weapon.id = SWORD;
        weapon.moveType = WeaponMoveType::DIRECTION;
        weapon.speed = 10;
        weapon.attackSpeed = 4;
        weapon.bounce = 3;
        sword = &weapon;
        LibEnemyLogic walk;
        walk.type = EnemyLogicType::MOVE_TO_PLAYER_PATH;
        walk.parameters = std::vector<float>{ENDLESS};
        for (int id : {WALKER, IDLER}) {
            LibEnemy& enemy = library->enemies->emplace_back(std::in_place).emplace();
            enemy.id = id;
            enemy.size = 0.8f;
            enemy.health = ENDLESS;
            enemy.speed = 1;
            enemy.bounceable = false;
            enemy.prefab = "Slime";  // a body and a hit box, as every enemy has
            if (id == WALKER) enemy.logics->push_back(walk);
        }
        LibBullet& bullet = library->bullets->emplace_back(std::in_place).emplace();
        bullet.id = 1;
        bullet.speed = 4;
        bullet.activeTime = ENDLESS;
        bullet.bounce = 1 << 30;
        bullet.destroyOnCollision = false;
        shot = &bullet;
        for (int id = 1; id <= 3; ++id) {
            LibDrop& drop = library->drops->emplace_back(std::in_place).emplace();
            drop.id = id;
            drop.type = id == 1 ? DropType::GOLD : id == 2 ? DropType::HEAL : DropType::ITEM;
        }
        AddRoom(1, HEAVY_ROOM,
                {{'W', testing_support::Cell(ContentType::ENEMY, WALKER)},
                 {'E', testing_support::Cell(ContentType::ENEMY, IDLER)}});
        LibDungeon& dungeon = library->dungeons->emplace_back(std::in_place).emplace();
        dungeon.id = 1;
        LibDungeonFloor& floor = dungeon.floors.emplace().emplace_back(std::in_place).emplace();
        floor.rooms.emplace().emplace_back(std::in_place, LibDungeonRoom{.roomId = 1, .weight = 1});
    }

    /// Shots fan out from the enemies; weapons leave the hero in all directions. A shot that
    /// slipped out of the room between two walls is fired again by its shooter.
    void TopUp() {
        GameContext& game = contexts.game();
        auto enemies = game.GetGroup(GameMatcher::Enemy()).Snapshot();
        std::vector<GameEntity*> shooters;
        for (GameEntity& enemy : enemies) shooters.push_back(&enemy);
        for (GameEntity& bullet : game.GetGroup(GameMatcher::Bullet()).Snapshot()) {
            if (InRoom(bullet.position()->value)) continue;
            const GameEntity* owner = ContextsExtensions::GetEntityWithId(game, bullet.owner()->value);
            if (owner != nullptr) bullet.ReplacePosition(owner->position()->value);
        }
        for (int i = game.GetGroup(GameMatcher::Bullet()).count(); i < BULLETS; ++i) {
            GameEntity& owner = *shooters[std::size_t(i) % shooters.size()];
            const engine::Vec2 from = owner.position()->value;
            BulletExtensions::CreateBullet(game, owner, *shot, from,
                                           from + engine::HeadingVector(float(i) * 7.3f));
        }
        const engine::Vec2 hero = game.playerEntity()->position()->value;
        for (int i = game.GetGroup(GameMatcher::Weapon()).count(); i < WEAPONS; ++i)
            WeaponExtensions::CreateWeapon(game, contexts.progress(), *sword, hero,
                                           engine::HeadingVector(float(i) * 12.f));
    }
};

void HeavyRoomFrame(benchmark::State& state) {
    HeavyRoom room;
    for (int i = 0; i < 30; ++i) room.Frame();  // views made, paths found, shots spread
    for (auto _ : state) {
        room.TopUp();
        room.Frame();
    }
    // What is left after the last frame; each frame starts topped up to 500 shots and 30 weapons.
    state.counters["bullets"] = room.contexts.game().GetGroup(GameMatcher::Bullet()).count();
    state.counters["weapons"] = room.contexts.game().GetGroup(GameMatcher::Weapon()).count();
    state.counters["enemies"] = room.contexts.game().GetGroup(GameMatcher::Enemy()).count();
    int outside = 0;
    for (const GameEntity& bullet : room.contexts.game().GetGroup(GameMatcher::Bullet()).Snapshot())
        outside += !InRoom(bullet.position()->value);
    state.counters["outside"] = outside;
}
BENCHMARK(HeavyRoomFrame)->Unit(benchmark::kMillisecond);

void TurnBackAtBorders(b2Body& body) {
    const b2Vec2 at = body.GetPosition();
    b2Vec2 velocity = body.GetLinearVelocity();
    if (std::abs(at.x) > ROOM_HALF_WIDTH && at.x * velocity.x > 0) velocity.x = -velocity.x;
    if ((at.y < 0 && velocity.y < 0) || (at.y > ROOM_HEIGHT && velocity.y > 0)) velocity.y = -velocity.y;
    body.SetLinearVelocity(velocity);
}

/// The same bodies in a bare Box2D world: wall cells and borders, 50 enemies with their hit
/// boxes, 500 moving sensor shots and 30 weapons, stepped as the engine steps (no body sleeps).
/// Walls do not stop sensors, so a shot that reaches a border of the room is turned back there,
/// as the game's shots bounce; without that the shots fly off and the step soon finds no pairs.
void HeavyRoomBareStep(benchmark::State& state) {
    // The game's layer matrix as Box2D filter bits.
    enum : std::uint16_t { WALL = 1, ENEMY_BODY = 2, HIT_BOX = 4, SHOT = 8, WEAPON = 16, HERO = 32 };
    constexpr std::uint16_t MASK_OF[] = {0,           WALL | ENEMY_BODY, HERO | WEAPON | WALL,
                                         HERO | WALL, WALL | HIT_BOX,    WALL | HIT_BOX | SHOT};
    auto maskOf = [&](std::uint16_t category) {
        switch (category) {
            case ENEMY_BODY:
                return MASK_OF[1];
            case HIT_BOX:
                return MASK_OF[2];
            case SHOT:
                return MASK_OF[3];
            case WEAPON:
                return MASK_OF[4];
            default:
                return MASK_OF[5];
        }
    };
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    auto box = [&](b2Vec2 at, b2Vec2 half) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        world.CreateBody(&def)->CreateFixture(&shape, 0);
    };
    auto circle = [&](b2Vec2 at, float radius, std::uint16_t category, b2Vec2 velocity, bool hitBox) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = at;
        def.linearVelocity = velocity;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = category == SHOT;
        fixture.density = 1;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = maskOf(category);
        body->CreateFixture(&fixture);
        if (hitBox) {
            shape.m_radius = radius + 0.05f;
            fixture.isSensor = true;
            fixture.filter.categoryBits = HIT_BOX;
            fixture.filter.maskBits = maskOf(HIT_BOX);
            body->CreateFixture(&fixture);
        }
    };
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 11; ++x)
            if (HEAVY_ROOM[std::size_t(y)][std::size_t(x)] == '#')
                box({float(x) - 5.f, 14.5f - float(y)}, {0.5f, 0.5f});
    box({0, -0.25f}, {6, 0.25f});
    box({0, 15.25f}, {6, 0.25f});
    box({-5.75f, 7.5f}, {0.25f, 7.5f});
    box({5.75f, 7.5f}, {0.25f, 7.5f});
    engine::Random random(5);
    auto inside = [&] { return b2Vec2(random.Range(-5.f, 5.f), random.Range(0.5f, 14.5f)); };
    for (int i = 0; i < 50; ++i) circle(inside(), 0.4f, ENEMY_BODY, {0, 0}, true);
    for (int i = 0; i < BULLETS; ++i) {
        const engine::Vec2 heading = engine::HeadingVector(float(i) * 7.3f) * 4.f;
        circle(inside(), 0.15f, SHOT, {heading.x, heading.y}, false);
    }
    for (int i = 0; i < WEAPONS; ++i) {
        const engine::Vec2 heading = engine::HeadingVector(float(i) * 12.f) * 10.f;
        circle(inside(), 0.25f, WEAPON, {heading.x, heading.y}, false);
    }
    circle({0, 0.5f}, 0.5f, HERO, {0, 4}, false);
    std::vector<b2Body*> shots;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (body->GetFixtureList()->GetFilterData().categoryBits == SHOT) shots.push_back(body);
    for (auto _ : state) {
        world.Step(FRAME, 8, 3);
        for (b2Body* shot : shots) TurnBackAtBorders(*shot);
    }
    int outside = 0;
    for (b2Body* shot : shots) outside += !InRoom({shot->GetPosition().x, shot->GetPosition().y});
    state.counters["outside"] = outside;
}
BENCHMARK(HeavyRoomBareStep)->Unit(benchmark::kMillisecond);

}  // namespace
