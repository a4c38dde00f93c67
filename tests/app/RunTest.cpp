/*
 * Plays whole runs through the real systems and checks what they leave in the profile, the
 * contexts and the analytics journal: one won, one lost to traps, one continued from stored
 * progress. Each test draws its rooms, starts the fixture, enters the dungeon and then waits for
 * level or scene states with RunUntil, which gives up after LONG_ENOUGH. Where a popup would ask
 * the player, the test sets the level state that the answer would set. The steps build on each
 * other, so values noted early, such as gold and energy, are compared much later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "battle/room/LevelData.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/Pool.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"
#include "services/FakeServices.h"

namespace run_testing {
namespace {

constexpr float LONG_ENOUGH = 20;  // game seconds any step of these runs takes at most

class WholeRunTest : public RunTest {
protected:
    /// Starts the run as the world screen does and waits for its first room.
    void Play() {
        ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, saveFile.get());
        // A failure here ends only Play, and the test itself continues with its next line.
        ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, LONG_ENOUGH));
    }
    int floorIndex() { return contexts.progress().dungeonProgress()->floorIndex; }
    bool InsideRoom() {
        const GameEntity* hero = contexts.game().playerEntity();
        // Between two rooms there may be no hero, which must not count as having left the room.
        if (hero == nullptr) return true;
        const engine::Vec2 at = hero->position()->value;
        const engine::Vec2 size = contexts.game().level()->data->room->size;
        // The room is centred on x but starts at 0 on y: the 5 by 5 hall spans -2.5 to 2.5 across
        // and 0 to 5 along, borders excluded.
        return at.x > -size.x / 2 && at.x < size.x / 2 && at.y > 0 && at.y < size.y;
    }
    /// Reports from here on reach the journal, as the boot scene's analytics would send them.
    void RecordAnalytics() {
        engine::GameObject& object = host->gameObject().scene().CreateRoot("AnalyticsManager");
        // The object is switched off while the behaviour is added, so the fake services are in
        // place by the time it becomes active.
        object.SetActive(false);
        object.AddBehaviour<AnalyticsManager>().services = analytics.services();
        object.SetActive(true);
    }
    /// The journal's product analytics events of that name, in order.
    std::vector<std::string> Events(std::string_view name) const {
        // The trailing space ends the name, so an event whose name merely starts the same way does
        // not match. What follows the space, the event's parameters, is what gets returned.
        const std::string prefix = "product event " + std::string(name) + " ";
        std::vector<std::string> found;
        for (const std::string& line : journal)
            if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
        return found;
    }

    // Declared before the fake analytics, which takes a reference to it when constructed.
    services_testing::Journal journal;
    services_testing::FakeAnalytics analytics{journal};
};

TEST_F(WholeRunTest, ARunGoesThroughItsDoorsToAWinAndBooksItsGold) {
    const int hall = AddRoom(1, {"..D..", "E....", ".....", ".....", "..@.."});
    // No enemy stands in the second room, so the gold noted after the first one is also the final
    // sum.
    const int stair = AddRoom(2, {"..D..", ".....", "..@.."});
    Dungeon({hall, stair});
    RecordAnalytics();
    Start();
    // Noted before Play, because entering the dungeon takes the play cost of 1.
    const int energy = contexts.profile().energy()->value;
    Play();
    EXPECT_EQ(sceneState(), SceneState::DUNGEON);
    EXPECT_EQ(contexts.profile().energy()->value, energy - 1);
    EXPECT_EQ(contexts.profile().runProgress()->floorIndex, 0);

    // The hero walks up against the closed door and throws at the slime until it falls; its
    // orbs come to him, and the room is clear.
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::POST_BATTLE; }, LONG_ENOUGH));
    const int gold = contexts.progress().gold()->value;
    EXPECT_GT(gold, 0);
    EXPECT_EQ(contexts.profile().runProgress()->floorIndex, 1)
        << "stored as the floor after the cleared room";
    EXPECT_EQ(contexts.profile().runProgress()->gold, gold);

    // Through the door to the second floor, behind the loading screen.
    bool stayedInside = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Once false, the flag stays false, so a single step outside at any check fails the
            // test even if the hero comes back.
            stayedInside = stayedInside && InsideRoom();
            // The index alone is not enough: the battle state shows that the new room is ready to
            // be looked at.
            return floorIndex() == 1 && levelState() == LevelState::BATTLE;
        },
        LONG_ENOUGH));
    EXPECT_TRUE(stayedInside) << "the hero leaves only through the open door";
    EXPECT_EQ(contexts.game().level()->data->room->id, stair);
    EXPECT_EQ(CountGame(GameMatcher::Enemy()), 0);

    // The last floor's door wins; the end popup then asks for the end of the run.
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::WIN; }, LONG_ENOUGH));
    // Winning moves the index past the last floor: floors 0 and 1 are done, so it stands at 2.
    EXPECT_EQ(floorIndex(), 2);
    // Takes the part of the end popup, which is not there to ask.
    contexts.global().ReplaceLevelState(LevelState::END);
    ASSERT_TRUE(RunUntil([&] { return sceneState() == SceneState::MAIN_MENU; }, LONG_ENOUGH));

    ProfileContext& profile = contexts.profile();
    EXPECT_EQ(profile.gold()->value, gold);
    EXPECT_FALSE(profile.hasRunProgress());
    EXPECT_EQ(profile.dungeons()->runs, 1);
    EXPECT_EQ(profile.dungeons()->progress, 1) << "the furthest dungeon was won";
    // The best run counts cleared floors, here both of them.
    EXPECT_EQ(DungeonsExtensions::BestRun(*profile.dungeons(), 0), 2);
    EXPECT_FALSE(profile.tutorial()->firstStart);
    EXPECT_EQ(contexts.game().count(), 0) << "nothing of the dungeon is left";
    EXPECT_EQ(world.pool().inUseCount(), 0u);
    const std::vector<std::string> stages = Events("Stage end");
    ASSERT_EQ(stages.size(), 1u) << "the first floor's door; the last one's ends the run instead";
    EXPECT_THAT(stages[0], ::testing::HasSubstr("Stage=1, Room='Room 1'"));
    const std::vector<std::string> ends = Events("Run end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends[0], ::testing::HasSubstr(fmt::format("Gold={}, Room='Room 2', Stage=2", gold)));
    EXPECT_THAT(ends[0], ::testing::HasSubstr("Win=true, Death=false"));
    // The menu scene state is reached before the overlay has finished, so this needs a wait of its
    // own.
    EXPECT_TRUE(
        RunUntil([&] { return contexts.global().loading()->value == LoadingState::NONE; }, LONG_ENOUGH))
        << "the overlay is let go once the dungeon has unloaded";

    // The save file holds the booked profile.
    Contexts reloaded;
    // New contexts share only the library and the save file with the played run, so the booked
    // values below can come from nowhere but the file.
    reloaded.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
    reloaded.profile().ReplaceSaveEnabled(0);
    SaveExtensions::Load(reloaded.profile(), *library, *saveFile, clock);
    EXPECT_EQ(reloaded.profile().gold()->value, gold);
    EXPECT_FALSE(reloaded.profile().hasRunProgress());
    EXPECT_EQ(reloaded.profile().dungeons()->runs, 1);
}

TEST_F(WholeRunTest, AHeroKilledByTrapsLosesTheRunWhichStillCounts) {
    // Both traps lie in the hero's column between him and the door, so walking straight up must
    // cross them.
    const int pit = AddRoom(1, {"..D..", "..^..", "..^..", ".....", "..@.."});
    Dungeon({pit, pit});
    RecordAnalytics();
    Start();
    Play();
    Steer({0, 1});
    // A paid revive is offered first; the player declines it, as the revive popup lets him.
    const int offers = contexts.progress().playerStateEntity()->donateReviveStat()->count;
    // The revive state asserted next depends on at least one offer being left.
    ASSERT_GE(offers, 1);
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::REVIVE; }, LONG_ENOUGH));
    EXPECT_TRUE(contexts.game().playerEntity()->hasDeath());
    // The offer is used up when it is made, not when it is accepted: the count is already one
    // lower although the player declines.
    EXPECT_EQ(contexts.progress().playerStateEntity()->donateReviveStat()->count, offers - 1);
    contexts.global().ReplaceLevelState(LevelState::LOOSE);

    // No frame runs between the two states, yet the journal must still report the run as lost.
    contexts.global().ReplaceLevelState(LevelState::END);
    ASSERT_TRUE(RunUntil([&] { return sceneState() == SceneState::MAIN_MENU; }, LONG_ENOUGH));
    ProfileContext& profile = contexts.profile();
    EXPECT_EQ(profile.dungeons()->runs, 1);
    EXPECT_EQ(profile.dungeons()->progress, 0) << "a lost run opens nothing";
    EXPECT_EQ(DungeonsExtensions::BestRun(*profile.dungeons(), 0), 0);
    EXPECT_FALSE(profile.hasRunProgress());
    EXPECT_EQ(contexts.game().count(), 0);
    // This event belongs to going through a door, and the hero died before reaching one.
    EXPECT_TRUE(Events("Stage end").empty());
    const std::vector<std::string> ends = Events("Run end");
    ASSERT_EQ(ends.size(), 1u);
    // Stage follows the floor index, which is still 0 here and was 2 in the won run.
    EXPECT_THAT(ends[0], ::testing::HasSubstr("Stage=0, Drops=0"));
    EXPECT_THAT(ends[0], ::testing::HasSubstr("Win=false, Death=true, Health=0"));
}

TEST_F(WholeRunTest, AContinuedRunResumesInTheEmptyRoomBeforeTheStoredFloor) {
    const int hall = AddRoom(1, {"..D..", "E....", "..@.."});
    Dungeon({hall, hall, hall});
    Start();
    // As the checks below show, 80 is the stored health, 2 the floor to go on to, 3 the upgrade
    // level and 40 the gold. The two halls are the rooms already completed.
    contexts.profile().ReplaceRunProgress(std::vector<int>{}, 80.f, 2, 0, 3, 5, 40,
                                          std::map<int, int>{{SWORD, 2}}, std::vector<int>{hall, hall});
    ProgressExtensions::ContinuePlayDungeon(contexts);
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, LONG_ENOUGH));

    EXPECT_EQ(contexts.game().level()->data->room->id, EMPTY_ROOM);
    // One less than the stored 2, so that the empty room's door leads to the stored floor.
    EXPECT_EQ(floorIndex(), 1);
    // Continuing costs 15 percent of the stored health: 80 becomes 68.
    EXPECT_FLOAT_EQ(contexts.game().playerEntity()->health()->current, 80 * 0.85f);
    EXPECT_EQ(contexts.progress().gold()->value, 40);
    EXPECT_EQ(contexts.progress().upgradeLevel()->level, 3);
    // Counts kinds of item, not pieces: two swords are one entry.
    EXPECT_EQ(contexts.progress().dropStat()->drop.size(), 1u);
    EXPECT_FLOAT_EQ(contexts.profile().runProgress()->health, 80) << "the snapshot waits for the next write";
    // The empty room is listed as completed as soon as it is entered, after the two stored halls.
    const std::vector<int> rooms{hall, hall, EMPTY_ROOM};
    EXPECT_EQ(contexts.progress().dungeonProgress()->completedRooms, rooms);

    // The empty room is clear at once; its door leads on to the stored floor.
    Steer({0, 1});
    ASSERT_TRUE(
        RunUntil([&] { return floorIndex() == 2 && levelState() == LevelState::BATTLE; }, LONG_ENOUGH));
    // Index 2 is the last of the three floors, so the stored floor is played and not skipped.
    EXPECT_EQ(contexts.game().level()->data->room->id, hall);
}

}  // namespace
}  // namespace run_testing
