// The run's rules without physics: the state machine, the doors, the angel, the room builder's
// water masks and the time scale, on a small library of rooms that hold only what a case needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/room/LevelData.h"
#include "battle/run/CleanupSystems.h"
#include "battle/run/DoorSystem.h"
#include "battle/run/DungeonSystem.h"
#include "battle/run/LevelInitializeSystem.h"
#include "battle/run/NpcSystem.h"
#include "battle/run/RunProgress.h"
#include "battle/run/TimeSystems.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/entities/Systems.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "profile/save/SaveExtensions.h"
#include "profile/save/SaveFile.h"

namespace {

constexpr float FRAME = 1.f / 60;
constexpr int DUNGEON = 1;
constexpr int EMPTY_ROOM = 90;
constexpr int TUTORIAL_ROOM = 50;

// Keeps a whole run in memory: a library built by hand, the global state the systems read, and the
// systems themselves. A test describes its floors with Dungeon, starts with Play and steps with
// Frame, writing level state, loading and touches by hand where no system here supplies them.
class RunRulesTest : public ::testing::Test {
protected:
    RunRulesTest() {
        // Must come before the first game entity is created, since ids are given on creation and
        // the tests put the hero's id into trigger lists.
        ContextsIdExtensions::SubscribeId(contexts);
        // Space for the five rooms added below and three more, so that a test's own Room call does
        // not reallocate the list and move the rooms already in it.
        library->rooms->reserve(8);
        library->globals.emplace().emptyRoom = EMPTY_ROOM;
        LibPlayer& player = library->player.emplace();
        player.health = 100;
        player.attackSpeed = 1;
        player.defWeapon = player.defArmor = player.defRing = player.defBoots = -1;
        library->rage.emplace();
        library->boost.emplace();
        for (int id : {1, 2, 3, TUTORIAL_ROOM, EMPTY_ROOM}) Room(id, {"...", ".@.", "..."});
        // The context shares this same object as const, while the fixture keeps a writable
        // pointer. Rooms, dungeons, npcs and groups that a test adds later are therefore seen by
        // the systems as well.
        global.SetLibrary(std::shared_ptr<const LibraryData>(library));
        // Play adds no time system, so the delta stays at one sixtieth of a second unless a test
        // writes it.
        global.SetTime(0.f, FRAME, FRAME, FRAME);
        global.SetTimeScale(1.f);
        global.SetLoading(LoadingState::NONE);
        global.SetSceneState(SceneState::DUNGEON);
        profile.ReplaceSaveEnabled(0);
    }

    // One character is one cell: '@' the player, '~' water, '*' whatever `special` says, and other
    // characters are NONE. The first string is y 0, so {".*.", "...", ".@."} puts the special cell
    // at (1, 0) and the player at (1, 2). The width comes from the first row, so no later row may
    // be shorter.
    void Room(int id, const std::vector<std::string>& rows, ContentType special = ContentType::NONE) {
        LibRoom room;
        room.id = id;
        room.size = {float(rows.front().size()), float(rows.size())};
        room.blocks.emplace(int(rows.front().size()), int(rows.size()));
        for (int y = 0; y < int(rows.size()); ++y) {
            for (int x = 0; x < int(rows.front().size()); ++x) {
                LibBlockData cell;
                const char c = rows[std::size_t(y)][std::size_t(x)];
                cell.contentType = c == '@'   ? ContentType::PLAYER
                                   : c == '~' ? ContentType::WATER
                                   : c == '*' ? special
                                              : ContentType::NONE;
                room.blocks->at(x, y) = cell;
            }
        }
        library->rooms->emplace_back(std::in_place, room);
    }

    /// A dungeon of floors, each with its pool of rooms and, when not -1, a tutorial room.
    void Dungeon(const std::vector<std::vector<int>>& floors, int tutorialRoom = NO_TUTORIAL_ROOM) {
        LibDungeon& dungeon = library->dungeons->emplace_back(std::in_place).emplace();
        dungeon.id = DUNGEON;
        dungeon.floors.emplace();
        for (const std::vector<int>& rooms : floors) {
            LibDungeonFloor& floor = dungeon.floors->emplace_back(std::in_place).emplace();
            floor.tutorialRoomId = tutorialRoom;
            floor.rooms.emplace();
            for (int room : rooms)
                floor.rooms->emplace_back(std::in_place, LibDungeonRoom{.roomId = room, .weight = 1});
        }
    }

    /// A new player's profile, a run started on the dungeon and the systems of a room.
    void Play() {
        // Nothing here creates that folder, so there is no save to read and the profile starts as
        // a new player's.
        SaveFile file(std::filesystem::temp_directory_path() / "cinderdeep-run-rules-no-folder");
        SaveExtensions::Load(profile, *library, file, clock);
        ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, nullptr);
        // Systems are added to the set that is already held, so a second Play in one test needs a
        // new, empty set first; otherwise each system would run twice a frame.
        systems().Add(std::make_unique<DungeonSystem>(contexts, random, nullptr));
        systems().Add(std::make_unique<LevelInitializeSystem>(contexts, random));
        systems().Add(std::make_unique<DoorSystem>(contexts));
        systems().Add(std::make_unique<NpcSystem>(contexts));
        systems().Add(std::make_unique<LevelDestroySystem>(contexts));
        systems().Add(std::make_unique<PhysicsCleanupSystem>(contexts));
        systems().Add(std::make_unique<DestroyCleanupSystem>(contexts, nullptr));
        Frame();  // START: the first room is built and the battle begins
    }
    // Execute and Cleanup are also called apart where a test has to read the state between them.
    void Frame() {
        systems().Execute();
        systems().Cleanup();
    }
    LevelState state() { return global.levelState()->value; }
    int roomId() { return game.level()->data->room->id; }
    // Looked up at each call because changing rooms replaces the hero. It must not be called
    // between rooms, when the game context is empty and there is no player entity to refer to.
    GameEntity& hero() { return *game.playerEntity(); }
    DungeonProgressComponent& dungeon() { return *progress.dungeonProgress(); }

    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    Contexts contexts;
    GameContext& game = contexts.game();
    GlobalContext& global = contexts.global();
    ProfileContext& profile = contexts.profile();
    ProgressContext& progress = contexts.progress();
    engine::ManualClock clock{0};
    engine::Random random{3};
    // Declared after the contexts and random that the systems are built on, so it is destroyed
    // before them. It is held by pointer so that a test can drop the whole set and call Play
    // again.
    std::unique_ptr<engine::Systems> systemsHeld = std::make_unique<engine::Systems>();
    engine::Systems& systems() { return *systemsHeld; }
};

TEST_F(RunRulesTest, ADeathInTheFrameTheRoomIsClearedKeepsItsOfferOrLoss) {
    Dungeon({{1}, {1}});
    struct Case {
        int paidRevives;
        LevelState expected;
    };
    // One paid revive is used up by the offer, 1 to 0, and gives REVIVE; with none left the run is
    // lost. The count is 0 afterwards in both cases.
    for (Case c : {Case{1, LevelState::REVIVE}, Case{0, LevelState::LOOSE}}) {
        SCOPED_TRACE(c.paidRevives);
        Play();
        ASSERT_EQ(state(), LevelState::BATTLE);
        progress.playerStateEntity()->donateReviveStat()->count = c.paidRevives;
        // The room has no enemies, so the coming frame finds it cleared as well. The death has to
        // win, or the state would become POST_BATTLE and the stored floor would move to 1.
        hero().AddDeath(0.f);  // the last enemy and the hero fell together
        Frame();
        EXPECT_EQ(state(), c.expected);
        EXPECT_EQ(progress.playerStateEntity()->donateReviveStat()->count, 0);
        EXPECT_EQ(profile.runProgress()->floorIndex, 0) << "the room was not stored as cleared";
        // Clears up for the next round. The frame has to run while the old systems are still held,
        // because they are what removes the level and its entities.
        game.levelEntity()->isDestroyed(true);
        Frame();
        systemsHeld = std::make_unique<engine::Systems>();
    }
}

TEST_F(RunRulesTest, AClearedRoomIsStoredAndItsDoorOpensAfterItsDelay) {
    Room(5, {".*.", "...", ".@."}, ContentType::DOOR);
    Dungeon({{5}, {1}, {2}});
    Play();
    Frame();
    EXPECT_EQ(state(), LevelState::POST_BATTLE);
    // The profile moves on as soon as the room is cleared, before the hero has touched the door.
    EXPECT_EQ(profile.runProgress()->floorIndex, 1);
    GameEntity& door = *game.GetGroup(GameMatcher::Door()).Snapshot().begin();
    EXPECT_EQ(door.door()->value, 1) << "the number on the door is the floor's";
    // Twelve frames of 1/60 s make 0.2 s. After eleven, about 0.183 s, the door must still be
    // shut.
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_FALSE(door.isDoorActive());
    Frame();
    EXPECT_TRUE(door.isDoorActive());

    // No physics runs here, so the touch is made by writing the hero's id into the door's enter
    // list.
    door.trigger()->enter.push_back(hero().id()->value);
    systems().Execute();
    EXPECT_EQ(state(), LevelState::NEXT);
    systems().Cleanup();
}

TEST_F(RunRulesTest, TheLastFloorsDoorWinsOrOpensTheNextDungeon) {
    Room(5, {".*.", ".@."}, ContentType::DOOR);
    Dungeon({{1}, {1}, {5}});
    LibAbGroup& group = library->ab.emplace().groups.emplace().emplace_back(std::in_place).emplace();
    group.id = 2;
    group.coefs.emplace();
    for (int dungeons : {1, 2}) {
        SCOPED_TRACE(dungeons);
        // The group lives in the library for both rounds, so the count of the previous round has
        // to be taken out first.
        group.coefs->clear();
        LibAbCoef list;
        list.type = ABCoefType::DUNGEONS;
        list.count = dungeons;
        group.coefs->emplace_back(std::in_place, list);
        Play();
        // Set after Play, which loads the profile. With a count of 1 this dungeon is the last and
        // its door wins; with 2 there is another one to unlock.
        profile.ReplaceAb(1, &group);
        // Jumps straight to the third floor, whose pool holds the room with the door. The old
        // level is removed in a frame of its own before START has the new room built, so the two
        // never stand together.
        dungeon().floorIndex = 2;
        game.levelEntity()->isDestroyed(true);
        Frame();
        global.ReplaceLevelState(LevelState::START);
        Frame();
        Frame();
        // More than the twelve frames the door needs to become active.
        for (int i = 0; i < 20; ++i) Frame();
        GameEntity& door = *game.GetGroup(GameMatcher::Door()).Snapshot().begin();
        ASSERT_TRUE(door.isDoorActive());
        door.trigger()->enter.push_back(hero().id()->value);
        Frame();
        EXPECT_EQ(state(), dungeons == 2 ? LevelState::UNLOCK_DUNGEON : LevelState::WIN);
        EXPECT_EQ(dungeon().floorIndex, 3);
        game.levelEntity()->isDestroyed(true);
        Frame();
        systemsHeld = std::make_unique<engine::Systems>();
    }
}

TEST_F(RunRulesTest, TheNextFloorIsEnteredBehindTheLoadingScreen) {
    Dungeon({{TUTORIAL_ROOM}, {1, 2}}, TUTORIAL_ROOM);
    Play();
    EXPECT_EQ(roomId(), TUTORIAL_ROOM) << "a tutorial room not yet passed is always played";
    // Leaving a floor takes two steps. With no loading under way, NEXT just asks for the screen,
    // and the floor changes once loading reads PROGRESS, which the test sets in place of the
    // screen.
    global.ReplaceLevelState(LevelState::NEXT);
    Frame();
    EXPECT_EQ(global.loading()->value, LoadingState::START);
    EXPECT_EQ(dungeon().floorIndex, 0) << "nothing moves before the screen is covered";

    global.ReplaceLoading(LoadingState::PROGRESS);
    // An odd value to follow through the change: from the old hero to the player state, to the
    // stored run, and on to the hero of the next room.
    hero().ReplaceHealth(42.f, 100.f);
    Frame();
    EXPECT_EQ(dungeon().floorIndex, 1);
    EXPECT_EQ(global.loading()->value, LoadingState::END);
    EXPECT_EQ(state(), LevelState::START);
    EXPECT_EQ(game.count(), 0) << "the room went with everything in it";
    EXPECT_FLOAT_EQ(progress.playerState()->health, 42);
    EXPECT_EQ(profile.runProgress()->floorIndex, 1);
    EXPECT_FLOAT_EQ(profile.runProgress()->health, 42);
    EXPECT_EQ(profile.tutorial()->completedRooms, std::vector<int>{TUTORIAL_ROOM});

    // The previous frame ended in START with no room standing; this one builds the next room and
    // begins the battle.
    Frame();
    EXPECT_EQ(state(), LevelState::BATTLE);
    EXPECT_FLOAT_EQ(hero().health()->current, 42);
    const std::vector<int> played{TUTORIAL_ROOM, roomId()};
    EXPECT_EQ(dungeon().completedRooms, played);
}

TEST_F(RunRulesTest, AFloorWhoseRoomsWereAllPlayedDrawsFromItsWholeListAgain) {
    Dungeon({{1, 2}, {1, 2}, {1, 2}});
    Play();
    std::vector<int> played{roomId()};
    for (int floor = 1; floor < 3; ++floor) {
        global.ReplaceLevelState(LevelState::NEXT);
        // Setting PROGRESS together with NEXT skips the wait for the screen. The first frame then
        // leaves the room and the second builds the next.
        global.ReplaceLoading(LoadingState::PROGRESS);
        Frame();
        Frame();
        played.push_back(roomId());
    }
    // With rooms 1 and 2 on each floor, the second floor has one unplayed room left and must take
    // it. The third has none, so its room is a repeat, and completedRooms holds three entries with
    // one id twice.
    EXPECT_NE(played[0], played[1]) << "the second floor takes the room not yet played";
    EXPECT_EQ(dungeon().completedRooms, played);
}

TEST_F(RunRulesTest, LeavingTheLastFloorAsksForTheMainMenu) {
    Dungeon({{1}});
    Play();
    global.ReplaceLevelState(LevelState::NEXT);
    global.ReplaceLoading(LoadingState::PROGRESS);
    Frame();
    auto& requests = global.GetGroup(GlobalMatcher::SceneAction());
    ASSERT_EQ(requests.count(), 2) << "the dungeon's own request is still there, then the main menu's";
    bool menu = false;
    // Searches all requests, so the test does not depend on the order in which the group gives
    // them.
    for (GlobalEntity& request : requests.Snapshot())
        menu = menu || request.sceneAction()->state == SceneState::MAIN_MENU;
    EXPECT_TRUE(menu);
    EXPECT_EQ(global.loading()->value, LoadingState::PROGRESS) << "the scene system lets the overlay go";
}

TEST_F(RunRulesTest, AnAngelTouchedWhilePoppingInShrinksAwayAfterGrowing) {
    LibNpc angel;
    angel.id = 1;
    angel.logic = NpcLogicType::ANGEL;
    library->npcs->emplace_back(std::in_place, angel);
    Dungeon({{1}});
    Play();
    GameEntity& npc = NpcExtensions::CreateNpc(game, 1, *library, {0, 1});
    // A system of its own, stepped alone, so that each Execute moves the angel by exactly one
    // delta and no cleanup comes between.
    NpcSystem npcs(contexts);
    global.time()->delta = 0.125f;
    npcs.Execute();
    // Growing takes 0.2 s, and 0.125 / 0.2 = 0.625.
    EXPECT_FLOAT_EQ(npc.scale()->value.x, 0.625f);
    npc.trigger()->enter.push_back(hero().id()->value);
    npcs.Execute();
    // Cleanup is not run here, so the touch would otherwise be read again at the next Execute.
    npc.trigger()->enter.clear();
    EXPECT_EQ(state(), LevelState::ANGEL);
    EXPECT_FALSE(npc.collisionActive()->value);
    EXPECT_FLOAT_EQ(npc.scale()->value.x, 0.f) << "shown at scale 0 until 0.2 s of its stay are left";
    // 0.25 is 0.05 s into the 0.2 s of growing. One more delta makes 0.175 s, and 0.175 / 0.2 =
    // 0.875; the next goes past the end and is held at 1.
    for (float expected : {0.f, 0.25f, 0.875f, 1.f}) {
        npcs.Execute();
        EXPECT_NEAR(npc.scale()->value.x, expected, 1e-5f);
    }
    EXPECT_TRUE(npc.active()->value);
    EXPECT_FALSE(npc.isDestroyed());
    npcs.Execute();
    EXPECT_TRUE(npc.isDestroyed()) << "gone in the frame after it became active";
}

TEST(WaterMaskTest, EachWaterNeighbourInsideTheGridSetsItsBit) {
    LibRoom room;
    room.size = {3, 3};
    room.blocks.emplace(3, 3);
    LibBlockData water;
    water.contentType = ContentType::WATER;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) room.blocks->at(x, y) = water;
    LevelData pond(room);
    // Nine bits, one for the cell itself and one for each of its eight neighbours: 2^9 - 1 = 511.
    EXPECT_EQ(int(LevelInitializeSystem::WaterMask(pond, 1, 1)), 511);
    EXPECT_EQ(int(LevelInitializeSystem::WaterMask(pond, 0, 0)),
              int(Side::C) | int(Side::E) | int(Side::S) | 256);
    room.blocks->at(0, 0) = LibBlockData{};
    room.blocks->at(2, 2) = LibBlockData{};
    LevelData corners(room);
    // Drying (0, 0) and (2, 2) takes just the two matching diagonal bits from the centre's mask
    // and leaves the other seven.
    EXPECT_EQ(int(LevelInitializeSystem::WaterMask(corners, 1, 1)), 511 - int(Side::NW) - 256);
    LibRoom lone;
    lone.size = {1, 1};
    lone.blocks.emplace(1, 1);
    lone.blocks->at(0, 0) = water;
    // Neighbours outside the grid count as no water, so a single cell keeps its own bit alone.
    EXPECT_EQ(int(LevelInitializeSystem::WaterMask(LevelData(lone), 0, 0)), int(Side::C));
}

TEST(TimeScaleTest, APopupStopsTimeInAThirdOfASecondAndClosingItStartsItAgain) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    Contexts contexts;
    TimeSystem time(contexts, world);
    TimeScaleSystem scale(contexts, world);
    time.Initialize();
    contexts.global().SetSceneState(SceneState::DUNGEON);
    contexts.global().SetLevelState(LevelState::UPGRADE);
    // Time runs before the scale system, so a scale set in one frame first shapes the delta of the
    // next.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            world.RunFrame(FRAME);
            time.Execute();
            scale.Execute();
        }
    };
    frames(10);
    // Ten frames are 1/6 s, half of the third of a second. The fall is even because it follows
    // real time; on scaled time it would slow itself down and not reach 0.
    EXPECT_NEAR(world.time().timeScale(), 0.5f, 1e-4f);
    frames(10);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.f);
    const float total = contexts.global().time()->total;
    frames(2);
    EXPECT_FLOAT_EQ(contexts.global().time()->delta, 0.f);
    EXPECT_FLOAT_EQ(contexts.global().time()->total, total);
    EXPECT_GT(contexts.global().time()->engineUnscaledDelta, 0.f) << "real time runs on";

    contexts.global().ReplaceLevelState(LevelState::BATTLE);
    // Starting again needs real time too, since the scaled delta is 0 while time stands still.
    frames(20);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.f);
    contexts.global().isTimePause(true);
    contexts.global().ReplaceSceneState(SceneState::MAIN_MENU);
    frames(20);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.f) << "a tutorial pause holds time in the menus too";
}

}  // namespace
