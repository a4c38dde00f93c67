/*
 * Sets up a battle room with real bodies and steps it one frame at a time. The constructor fills
 * the library and contexts first, since the hero and the run's stats are built from them. A test
 * then calls Room, adds entities with views and lets its systems run. Views write contacts into
 * their entities' lists during the engine's frame, and the systems read them in the following one.
 * EndFrame keeps that hand-over in order, and Clear destroys the entities before another room is
 * built.
 */
#include "ActorFixture.h"

#include "combat/CombatFixture.h"
#include "engine/scene/Transform.h"
#include "support/RoomRows.h"

namespace battle::testing {

namespace {

// A body of radius 0.4 gets a sensor of 0.45, which still overlaps a wall when the solid body
// merely rests against it.
constexpr float SENSOR_MARGIN = 0.05f;  // the hit box is this much larger than the body
constexpr float BORDER = 1;             // thickness of the walls round the room
// The combat tests' plain run stats: what the damage path reads.
struct PlainStats : CombatFixture {
    using CombatFixture::GivePlainStats;
};

constexpr std::size_t MAX_RECORDS = 16;  // of each kind a test adds

}  // namespace

ActorTest::ActorTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
    world.LoadBootScene("Boot");
    // Must come before the first entity: contact reports read the other entity's id, and Clear
    // finds what to destroy through the Id group.
    ContextsIdExtensions::SubscribeId(contexts);

    library().enemies->reserve(MAX_RECORDS);  // records are borrowed by pointer
    library().bullets->reserve(MAX_RECORDS);
    library().globals = LibGlobals{.enemyHealthCoef = 1};
    library().boost = LibBoost{.max = 10, .killAdd = 1};
    library().player.emplace();
    library().player->weaponPos = {0.3f, 0.4f};
    library().rage = LibRage{};
    weaponRecord.moveType = WeaponMoveType::DIRECTION;
    weaponRecord.rotationSpeed = 36;
    weaponRecord.attackSound = "Throw";
    abGroup.id = 2;
    abGroup.controls = ControlsType::NON_STOP;

    // The context shares this same object as const, so a record changed later through library() is
    // seen by the systems too.
    contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(_library));
    contexts.global().SetTime(0.0f, FRAME, FRAME, FRAME);
    contexts.profile().SetAb(1, &abGroup);
    contexts.input().SetJoystickInput(engine::Vec2(0.0f), JoystickState::None, false, false);

    ProgressContext& progress = contexts.progress();
    // The player state creates the entity that carries all the run's stats, so it has to be set
    // before playerStateEntity() is dereferenced.
    progress.ReplacePlayerState(100.0f);
    ProgressEntity& run = *progress.playerStateEntity();
    PlainStats::GivePlainStats(run);
    run.AddSpeedStat(3.0f, 3.0f);
    run.AddRotationSpeed(10.0f, 10.0f);
    run.AddStartSpeedStat(1.0f);
    run.AddBerserkAttackStat(0.0f, 0.0f);
    run.AddAttackSpeedStat(2.0f, 2.0f);
    run.AddBerserkAttackSpeedStat(0.0f, 0.0f);
    run.AddAxeSpeedStat(8.0f, 8.0f);
    run.AddAxeBounceStat(1, 1);
    run.AddMultiShotStat(0.5f);
    run.AddKillHealStat(0.0f);
    run.AddFrostStat(1.0f, 0.5f, 0.8f);
    run.AddEnemyHealthCoef(1.0f);
    progress.SetBoost(engine::Vec2(0.0f), 0.0f, 0.0f, 1.0f, 1.0f);
}

// The room is centred on x = 0 and runs upwards from y = 0, which the border walls and InsideRoom
// both rely on.
void ActorTest::Room(const std::vector<std::string>& rows) {
    roomRecord = testing_support::RoomFromRows(rows);
    const LibBlockGrid& grid = *roomRecord.blocks;
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            // A null grid cell counts as NONE and gets no collider.
            const ContentType content = grid.at(x, y) ? grid.at(x, y)->contentType : ContentType::NONE;
            const engine::Vec2 centre = RoomGrid::CellCentre(roomRecord.size, {x, y});
            if (content == ContentType::WALL) Block(centre, engine::Vec2(1.0f), "LevelWall");
            if (content == ContentType::WATER) Block(centre, engine::Vec2(1.0f), "LevelWater");
            if (content == ContentType::DOOR) ShutDoor(centre);
        }
    }
    // The border stands wholly outside the cells. With w = 6 the left wall is centred at -3.5 and
    // covers -4 to -3, so its inner face is the room's edge. The side walls are 2 * BORDER taller
    // than the room to close the corners.
    const float w = roomRecord.size.x, h = roomRecord.size.y;
    Block({-(w + BORDER) / 2, h / 2}, {BORDER, h + 2 * BORDER}, "LevelWall");
    Block({(w + BORDER) / 2, h / 2}, {BORDER, h + 2 * BORDER}, "LevelWall");
    Block({0, -BORDER / 2}, {w, BORDER}, "LevelWall");
    Block({0, h + BORDER / 2}, {w, BORDER}, "LevelWall");
    game().SetLevel(std::make_shared<LevelData>(roomRecord));
}

void ActorTest::Clear() {
    for (GameEntity& entity : engine::GroupSnapshot<GameEntity>(game().GetGroup(GameMatcher::Id())))
        entity.isDestroyed(true);
    RemoveDestroyed();
    world.RunFrame(0);  // the views' objects go at the end of the frame
    sounds.clear();
}

// Walls, water and door leaves all become wall entities and differ only in their collider's layer.
// They have no Collision or Trigger lists, so their own views record nothing, but the link lets a
// body that hits one report its id.
void ActorTest::Block(engine::Vec2 centre, engine::Vec2 size, const char* layer) {
    GameEntity& wall = game().CreateEntity();
    wall.isWall(true);
    wall.AddPosition(centre);
    engine::GameObject& object = world.bootScene().CreateRoot("wall");
    object.transform().localPosition({centre.x, centre.y, 0.0f});
    object.AddBehaviour<engine::BoxCollider>(engine::BoxSettings{.size = size, .layer = layer});
    StandInView& view = object.AddBehaviour<StandInView>(game(), object);
    wall.AddView(static_cast<IView*>(&view));
    view.Link(wall);
}

void ActorTest::ShutDoor(engine::Vec2 centre) {
    // As the room's door template has it: the closed leaves stand in the back half of the cell.
    constexpr engine::Vec2 LEAVES_SIZE{1, 0.5f};
    // Half a cell deep and moved up by 0.25, the leaves reach from the cell's centre to its back
    // edge at +0.5.
    constexpr engine::Vec2 LEAVES_OFFSET{0, 0.25f};
    constexpr float OPEN_DELAY = 0.2f;
    // The door entity has no view or collider of its own; the leaves are a separate wall entity.
    GameEntity& door = game().CreateEntity();
    door.AddDoor(1);
    door.AddPosition(centre);
    door.AddTrigger(std::vector<int>{}, std::vector<int>{});
    door.AddDelay(OPEN_DELAY);
    Block(centre + LEAVES_OFFSET, LEAVES_SIZE, "LevelWall");
}

// Tests the point alone, without any body radius, and a point exactly on the edge counts as
// outside.
bool ActorTest::InsideRoom(engine::Vec2 at) const {
    return at.x > -roomRecord.size.x / 2 && at.x < roomRecord.size.x / 2 && at.y > 0 &&
           at.y < roomRecord.size.y;
}

GameEntity& ActorTest::Hero(engine::Vec2 at, float radius) {
    GameEntity& hero = game().CreateEntity();
    // Holds pointers to the fixture's records, so a test can still change weaponRecord after the
    // hero exists.
    hero.AddPlayer(PlayerData{&*library().player, &weaponRecord});
    hero.AddPosition(at);
    hero.AddDirection(engine::Vec2(0, 1));
    hero.AddViewDirection(engine::Vec2(0, 1));
    hero.AddRotation(0.0f);
    hero.AddStep(0.0f);
    hero.AddPlayerMoveBoost(0.0f);
    hero.AddPlayerMoveState(PlayerMoveState::IDLE);
    hero.AddTarget(-1);
    hero.AddHealth(100.0f, 100.0f);
    hero.AddCooldown(0.5f);
    // Without these empty lists the view would drop the hero's contacts.
    hero.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    hero.AddTrigger(std::vector<int>{}, std::vector<int>{});
    Show(hero, BodyShape{.radius = radius, .layer = "Player", .sensorLayer = {}});
    return hero;
}

// The entity must already have a position, which is read here without a check.
StandInView& ActorTest::Show(GameEntity& entity, const BodyShape& shape) {
    const engine::Vec2 at = entity.position()->value;
    engine::GameObject& object = world.bootScene().CreateRoot("view");
    object.transform().localPosition({at.x, at.y, 0.0f});
    object.AddBehaviour<engine::Rigidbody>(shape.kind);
    object.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = shape.radius, .layer = shape.layer});
    if (!shape.sensorLayer.empty())
        object.AddBehaviour<engine::CircleCollider>(engine::CircleSettings{
            .radius = shape.radius + SENSOR_MARGIN, .layer = shape.sensorLayer, .sensor = true});
    StandInView& view = object.AddBehaviour<StandInView>(game(), object);
    entity.AddView(static_cast<IView*>(&view));
    view.Link(entity);
    return view;
}

StandInView& ActorTest::ShowEnemy(GameEntity& enemy, float radius) {
    return Show(enemy, BodyShape{.radius = radius, .layer = "EnemyWalking", .sensorLayer = "Enemy"});
}

StandInView& ActorTest::ShowWeapon(GameEntity& weapon) {
    return Show(weapon, BodyShape{.radius = 0.25f, .layer = "Weapon", .sensorLayer = {}});
}

// The profile holds a pointer to abGroup, so the change applies at once without replacing a
// component.
void ActorTest::Controls(ControlsType controls) {
    abGroup.controls = controls;
}

void ActorTest::Drag(engine::Vec2 direction) {
    contexts.input().ReplaceJoystickInput(direction, JoystickState::Dragging, false, false);
}

// Keeps the last drag direction and changes only the state, so systems see a released stick that
// still points somewhere.
void ActorTest::Release() {
    contexts.input().ReplaceJoystickInput(contexts.input().joystickInput()->direction, JoystickState::None,
                                          false, false);
}

// The reserved space keeps earlier references valid for up to 16 records; growing past that could
// move them.
LibEnemy& ActorTest::AddEnemyRecord(LibEnemy enemy) {
    EXPECT_LT(library().enemies->size(), MAX_RECORDS);
    library().enemies->push_back(std::move(enemy));
    return *library().enemies->back();
}

LibBullet& ActorTest::AddBulletRecord(LibBullet bullet) {
    EXPECT_LT(library().bullets->size(), MAX_RECORDS);
    library().bullets->push_back(std::move(bullet));
    return *library().bullets->back();
}

// Old contacts are cleared before the engine's frame because its physics step reports the new
// ones. Clearing afterwards would empty the lists before the next Execute could read them.
void ActorTest::EndFrame() {
    systems.Cleanup();
    for (engine::Entity* entity : game().GetGroup(GameMatcher::View()).entities()) {
        auto& e = static_cast<GameEntity&>(*entity);
        if (e.hasCollision()) e.collision()->enter.clear(), e.collision()->exit.clear();
        if (e.hasTrigger()) e.trigger()->enter.clear(), e.trigger()->exit.clear();
    }
    RemoveDestroyed();
    world.RunFrame(FRAME);
}

void ActorTest::RemoveDestroyed() {
    // Works on a snapshot, since destroying an entity takes it out of the group being walked.
    for (GameEntity& entity : engine::GroupSnapshot<GameEntity>(game().GetGroup(GameMatcher::Destroyed()))) {
        if (entity.hasView()) {
            IView& view = *entity.view()->value;
            // The object lives on until the end of the engine's frame, so the view must forget its
            // entity first; a late contact then finds null instead of a destroyed entity.
            view.Unlink(entity);
            view.Transform()->gameObject().Destroy();
        }
        entity.Destroy();
    }
}

}  // namespace battle::testing
