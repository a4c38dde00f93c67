/*
 * Sets up a complete run in memory: a small content library, a world with boot, dungeon and menu
 * scenes, and the game's systems working on one set of contexts. The constructor fills the library
 * with what every run needs; a test then adds its rooms and a dungeon, calls Start, and moves the
 * game on with Frame. Library, contexts and world are shared by all these steps, and Start is what
 * creates the save file and the systems, so Frame must not come before it.
 */
#include "RunFixture.h"

#include <unistd.h>

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/views/BattleTemplates.h"
#include "profile/save/SaveExtensions.h"

namespace run_testing {

namespace {

// The empty room takes one of these places in the constructor, which leaves fifteen for a test.
// Going past the reserve could reallocate the list and leave earlier pointers into it dangling.
constexpr std::size_t MAX_RECORDS = 16;  // rooms and dungeons are borrowed by pointer

// Copies the record into a new filled entry, so the caller's local may go out of scope afterwards.
template <typename T>
void Append(LibList<T>& list, const T& record) {
    list->emplace_back(std::in_place, record);
}

std::filesystem::path FreshFolder() {
    static int made = 0;
    // The process id keeps test processes running side by side apart, and the counter keeps the
    // fixtures of one process apart: process 4242 gets the endings 4242-0, 4242-1 and so on.
    auto folder = std::filesystem::temp_directory_path() /
                  ("cinderdeep-run-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    // Process ids come round again, so a folder left by a run that broke off could otherwise bring
    // its old save into this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

RunTest::RunTest()
    : folder(FreshFolder()),
      world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = folder}) {
    // The host sits in the boot scene, outside the dungeon and menu scenes, and Start passes it to
    // the systems to run their routines on.
    host = &world.LoadBootScene("Boot").CreateRoot("Bootstrap").AddBehaviour<Host>();
    BattleTemplates::Register(world.templates());
    // Loading the dungeon publishes its root transform in the contexts.
    world.RegisterScene("Dungeon", [this](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("Game");
        contexts.global().ReplaceGame(&root.transform(), nullptr);
    });
    world.RegisterScene("MainMenu", [this](engine::Scene&) {
        // The menu may be loaded with no dungeon before it, so there may be no component to
        // remove.
        if (contexts.global().hasGame()) contexts.global().RemoveGame();
    });
    ContextsIdExtensions::SubscribeId(contexts);

    library->rooms->reserve(MAX_RECORDS);
    library->dungeons->reserve(MAX_RECORDS);
    LibGlobals& globals = library->globals.emplace();
    globals.startEnergy = 10;
    globals.maxEnergy = 20;
    globals.energyRestoreSeconds = 60;
    globals.energyPlayCost = 1;
    // Five times the hero's health of 100 set below, for the tests in which traps must kill.
    globals.trapDamage = 500;
    globals.invulnerabilityTtl = 1;
    globals.enemyAttackCoef = 1;
    globals.enemyHealthCoef = 1;
    globals.emptyRoom = EMPTY_ROOM;
    LibPlayer& player = library->player.emplace();
    player.attack = 10;
    player.health = 100;
    player.attackSpeed = 2;
    player.weaponSpeed = 10;
    player.speed = 4;
    player.rotationSpeed = 720;
    player.defWeapon = SWORD;
    player.defArmor = player.defRing = player.defBoots = -1;
    library->boost.emplace();
    library->boost->max = 10;
    library->boost->killAdd = 1;
    library->rage.emplace();

    LibItem sword;
    sword.id = SWORD;
    sword.type = ItemType::WEAPON;
    sword.contentId = SWORD;
    Append(library->items, sword);
    LibWeapon thrown;
    thrown.id = SWORD;
    thrown.moveType = WeaponMoveType::DIRECTION;
    thrown.speed = 10;
    thrown.attackSpeed = 2;
    Append(library->weapons, thrown);
    LibEnemy slime;
    slime.id = SLIME;
    slime.size = 0.8f;
    slime.prefab = "Slime";
    slime.health = 1;
    Append(library->enemies, slime);
    // The resize makes three entries without a record; the loop fills each one with an id from 1
    // to 3 and the type at the same place in the array.
    library->drops->resize(3);
    const DropType dropTypes[] = {DropType::GOLD, DropType::HEAL, DropType::ITEM};
    for (int i = 0; i < 3; ++i) {
        LibDrop& drop = (*library->drops)[std::size_t(i)].emplace();
        drop.id = i + 1;  // the orb, the heart and the item drop
        drop.type = dropTypes[i];
    }
    AddRoom(EMPTY_ROOM, {"..D..", ".....", ".....", "..@.."});
    // The contexts get a read-only view of the same library object, not a copy, so rooms and
    // dungeons a test adds later are seen there too.
    contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
}

RunTest::~RunTest() {
    // The systems hold references to the world, the save file and the clock, so they are destroyed
    // before any of those.
    systems.reset();
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

// Turns a drawing into a room, one character per cell, the first row being y 0. The rows "..D..",
// "E....", "..@.." give a 5 by 3 room with the door at (2, 0), a slime at (0, 1) and the hero at
// (2, 2). There must be at least one row, and none may be shorter than the first, whose length
// sets the width.
int RunTest::AddRoom(int id, const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    LibRoom room;
    room.id = id;
    room.name = "Room " + std::to_string(id);
    room.size = {float(width), float(height)};
    room.blocks.emplace(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            LibBlockData cell;
            switch (rows[std::size_t(y)][std::size_t(x)]) {
                case '#':
                    cell.contentType = ContentType::WALL;
                    break;
                case '^':
                    cell.contentType = ContentType::TRAP;
                    break;
                case 'E':
                    cell.contentType = ContentType::ENEMY;
                    cell.contentId = SLIME;
                    break;
                case '@':
                    cell.contentType = ContentType::PLAYER;
                    break;
                case 'D':
                    cell.contentType = ContentType::DOOR;
                    break;
                // A dot, like any other character not listed, leaves the cell as it was
                // constructed.
                default:
                    break;
            }
            room.blocks->at(x, y) = cell;
        }
    }
    Append(library->rooms, room);
    return id;
}

void RunTest::Dungeon(const std::vector<int>& floorRooms) {
    LibDungeon dungeon;
    dungeon.id = DUNGEON;
    dungeon.floors.emplace();
    for (int room : floorRooms) {
        LibDungeonFloor floor;
        floor.rooms.emplace();
        floor.dAmpN = 12;
        // With a single candidate on each floor, the weighted choice can only give the room the
        // test named.
        floor.rooms->push_back(LibDungeonRoom{.roomId = room, .weight = 1});
        dungeon.floors->push_back(std::move(floor));
    }
    Append(library->dungeons, dungeon);
}

void RunTest::Start() {
    // The save file must exist before Load reads it and before the systems take a reference to it.
    saveFile = std::make_unique<SaveFile>(folder);
    GlobalContext& global = contexts.global();
    global.ReplaceLoading(LoadingState::NONE);
    global.ReplaceLevelState(LevelState::NONE);
    global.ReplaceBadgeRefresh(BadgeRefreshType::NONE);
    contexts.profile().ReplaceSaveEnabled(0);
    SaveExtensions::Load(contexts.profile(), *library, *saveFile, clock);
    systems = std::make_unique<AllSystems>(contexts, SystemServices{.world = world,
                                                                    .random = random,
                                                                    .saveFile = *saveFile,
                                                                    .clock = clock,
                                                                    .routineHost = *host,
                                                                    .playSound = {}});
    systems->Initialize();
}

void RunTest::Frame() {
    // Systems run before the world's frame, so scene behaviours meet the state the systems have
    // just left.
    systems->Execute();
    systems->Cleanup();
    // The loading overlay covers the screen at once and uncovers it at once.
    GlobalContext& global = contexts.global();
    // Without this answer a scene change would wait for an overlay that does not exist here. One
    // step is taken per frame, and PROGRESS stays until other code changes it.
    if (global.loading()->value == LoadingState::START)
        global.ReplaceLoading(LoadingState::PROGRESS);
    else if (global.loading()->value == LoadingState::END)
        global.ReplaceLoading(LoadingState::NONE);
    world.RunFrame(FRAME);
}

void RunTest::Steer(engine::Vec2 direction) {
    JoystickInputComponent& joystick = *contexts.input().joystickInput();
    joystick.direction = direction;
    // Only the exact zero vector lets the stick go; any other direction counts as dragging.
    joystick.state = direction == engine::Vec2(0.f) ? JoystickState::None : JoystickState::Dragging;
}

}  // namespace run_testing
