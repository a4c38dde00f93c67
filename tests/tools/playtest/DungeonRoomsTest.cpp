// Every room of the four dungeons, played once by the bot in the real simulation with the
// compiled content: each is cleared, and the bot walks out through its open door from where the
// fight ended. The hero is made strong enough to fell anything in a blow or two and to outlast any hit,
// so what is tested is the room itself (every enemy reachable and beaten, minions included, the
// door reachable), not the balance.

#include "BotPlay.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"
#include "engine/core/Resources.h"
#include "library/LibraryManager.h"

#include <gtest/gtest.h>

#include <set>

namespace run_testing {
namespace {

constexpr float ROOM_TIME = 90;  // game seconds: far longer than a cleared room takes
constexpr float EXIT_TIME = 30;  // game seconds from the last kill to the far side of the door
// The dungeons whose rooms this covers, by id: the crypt, the ember halls, the frost hollows and
// the drowned temple (the sealed last page plays one of the temple's rooms).
const std::set<int> DUNGEONS = {1, 2, 3, 4};

LibraryData Compiled() {
    return LibraryManager::Load(engine::Resources(CINDERDEEP_RESOURCES));
}

struct RoomOnFloor {
    int dungeon = 0;
    std::size_t floor = 0;
    int room = 0;
    std::string name;

    friend void PrintTo(const RoomOnFloor& room, std::ostream* out) { *out << room.name; }
};

// Each room once, on the first floor of its dungeon that plays it.
std::vector<RoomOnFloor> RoomsToPlay() {
    const LibraryData library = Compiled();
    std::vector<RoomOnFloor> rooms;
    std::set<int> seen;
    for (const auto& dungeon : *library.dungeons) {
        if (!dungeon || !DUNGEONS.contains(dungeon->id) || !dungeon->floors) continue;
        for (std::size_t f = 0; f < dungeon->floors->size(); ++f) {
            for (const auto& pick : *(*dungeon->floors)[f]->rooms) {
                if (!seen.insert(pick->roomId).second) continue;
                rooms.push_back({dungeon->id, f, pick->roomId, *library.GetRoom(pick->roomId)->name});
            }
        }
    }
    return rooms;
}

class DungeonRoomsTest : public BotPlayTest, public testing::WithParamInterface<RoomOnFloor> {
protected:
    // The compiled content, with a hero who cannot lose, no lessons and free runs; the room's
    // dungeon plays that one room on its floor's coefficients.
    void Prepare(const RoomOnFloor& target) {
        *library = Compiled();
        library->tutorials->clear();
        library->globals->energyPlayCost = 0;
        library->player->attack = 5000;
        library->player->health = 1000000;
        for (int& exps : *library->player->levelExps) exps = 1000000;  // no level-up choices to tap
        for (auto& dungeon : *library->dungeons) {
            if (!dungeon || dungeon->id != target.dungeon) continue;
            const LibDungeonFloor& played = *(*dungeon->floors)[target.floor];
            LibDungeonFloor floor;
            floor.fixedHeartDrop = played.fixedHeartDrop;
            floor.dAmpN = played.dAmpN;
            floor.healthCoef = played.healthCoef;
            floor.attackCoef = played.attackCoef;
            floor.rooms.emplace();
            floor.rooms->push_back(LibDungeonRoom{.roomId = target.room, .weight = 1});
            dungeon->floors->clear();
            dungeon->floors->push_back(std::move(floor));
        }
    }
};

TEST_P(DungeonRoomsTest, TheBotClearsTheRoomAndWalksOutThroughTheDoor) {
    const RoomOnFloor& target = GetParam();
    Prepare(target);
    Start();
    ProgressExtensions::PlayDungeon(contexts, target.dungeon, 0, saveFile.get());
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, ROOM_TIME));
    ASSERT_GT(CountGame(GameMatcher::Enemy()), 0) << "a room of a dungeon has enemies";

    const bool cleared = BotPlaysUntil(
        [&] { return levelState() == LevelState::POST_BATTLE || levelState() == LevelState::WIN; },
        ROOM_TIME);
    ASSERT_TRUE(cleared) << "enemies left: " << CountGame(GameMatcher::Enemy());
    // The room's one floor is the dungeon's last: its door ends the run.
    const bool left = BotPlaysUntil(
        [&] { return levelState() == LevelState::WIN || levelState() == LevelState::UNLOCK_DUNGEON; },
        EXIT_TIME);
    const engine::Vec2 at =
        contexts.game().hasPlayer() ? contexts.game().playerEntity()->position()->value : engine::Vec2(0.0f);
    EXPECT_TRUE(left) << "the bot stands at " << at.x << ", " << at.y << " and has not left the room; drops "
                      << CountGame(GameMatcher::Drop()) << ", door open "
                      << eyes.Look(contexts, world).doorOpen;
}

INSTANTIATE_TEST_SUITE_P(Content, DungeonRoomsTest, testing::ValuesIn(RoomsToPlay()),
                         [](const testing::TestParamInfo<RoomOnFloor>& info) { return info.param.name; });

}  // namespace
}  // namespace run_testing
