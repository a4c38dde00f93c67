// The rooms of the frost hollows and the drowned temple, each played once by the bot in the real
// simulation on the compiled content: it clears the room and walks out through the door. The
// hero fells anything at a blow and cannot die, so what fails here is the room and its cast (an
// enemy out of reach, a door walled in, a behaviour that never lets a room end), not the balance.

#include "RunFixture.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"
#include "engine/core/Resources.h"
#include "library/LibraryManager.h"
#include "playtest/Bot.h"
#include "playtest/BotSight.h"

#include <gtest/gtest.h>

#include <set>

namespace run_testing {
namespace {

constexpr float ROOM_TIME = 90;  // game seconds, several times what a room takes here
const std::set<int> DEEP_DUNGEONS = {3, 4};

LibraryData Compiled() {
    return LibraryManager::Load(engine::Resources(CINDERDEEP_RESOURCES));
}

struct PlayedRoom {
    int dungeon = 0;
    std::size_t floor = 0;  // the first floor whose pool holds the room: its coefficients
    int room = 0;
    std::string name;

    friend void PrintTo(const PlayedRoom& played, std::ostream* out) { *out << played.name; }
};

std::vector<PlayedRoom> DeepRooms() {
    const LibraryData library = Compiled();
    std::vector<PlayedRoom> rooms;
    std::set<int> seen;
    for (const auto& dungeon : *library.dungeons) {
        if (!dungeon || !DEEP_DUNGEONS.contains(dungeon->id)) continue;
        for (std::size_t floor = 0; floor < dungeon->floors->size(); ++floor)
            for (const auto& pick : *(*dungeon->floors)[floor]->rooms)
                if (seen.insert(pick->roomId).second)
                    rooms.push_back({dungeon->id, floor, pick->roomId, *library.GetRoom(pick->roomId)->name});
    }
    return rooms;
}

class DeepRoomsTest : public RunTest, public testing::WithParamInterface<PlayedRoom> {
protected:
    // The compiled content with an unbeatable hero, no lessons and no level-ups to answer; the
    // room's dungeon becomes that one room, on its floor's coefficients.
    void Prepare(const PlayedRoom& played) {
        *library = Compiled();
        library->tutorials->clear();
        library->globals->energyPlayCost = 0;
        library->player->attack = 5000;
        library->player->health = 1000000;
        for (int& exps : *library->player->levelExps) exps = 1000000;
        for (auto& dungeon : *library->dungeons) {
            if (!dungeon || dungeon->id != played.dungeon) continue;
            const LibDungeonFloor& first = *(*dungeon->floors)[played.floor];
            LibDungeonFloor floor;
            floor.fixedHeartDrop = first.fixedHeartDrop;
            floor.dAmpN = first.dAmpN;
            floor.healthCoef = first.healthCoef;
            floor.attackCoef = first.attackCoef;
            floor.rooms.emplace().push_back(LibDungeonRoom{.roomId = played.room, .weight = 1});
            dungeon->floors->clear();
            dungeon->floors->push_back(std::move(floor));
        }
    }

    // Lets the bot steer until the condition holds or the time is up.
    template <class Condition>
    bool BotUntil(Condition condition) {
        return RunUntil(
            [&] {
                // The angel's popup is the dungeon screen's: here her gift is declined at once.
                if (levelState() == LevelState::ANGEL)
                    contexts.global().ReplaceLevelState(LevelState::BATTLE);
                const bot::Sight sight = eyes.Look(contexts, world);
                const bot::Action action = bot::Decide(sight, memory);
                if (action.kind == bot::Action::Kind::STEER) Steer(action.direction);
                if (action.kind == bot::Action::Kind::LET_GO) Steer({0.0f, 0.0f});
                return condition();
            },
            ROOM_TIME);
    }

    bot::Eyes eyes;
    bot::Memory memory;
};

TEST_P(DeepRoomsTest, TheBotClearsTheRoomAndLeavesThroughItsDoor) {
    const PlayedRoom& played = GetParam();
    Prepare(played);
    Start();
    ProgressExtensions::PlayDungeon(contexts, played.dungeon, 0, saveFile.get());
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, ROOM_TIME));
    ASSERT_GT(CountGame(GameMatcher::Enemy()), 0);

    const auto left = [&] {
        return levelState() == LevelState::WIN || levelState() == LevelState::UNLOCK_DUNGEON;
    };
    ASSERT_TRUE(BotUntil([&] { return levelState() == LevelState::POST_BATTLE || left(); }))
        << CountGame(GameMatcher::Enemy()) << " enemies are left; state " << int(levelState());
    EXPECT_TRUE(BotUntil(left)) << "the door was never reached; state " << int(levelState()) << ", drops "
                                << CountGame(GameMatcher::Drop());
}

INSTANTIATE_TEST_SUITE_P(Content, DeepRoomsTest, testing::ValuesIn(DeepRooms()),
                         [](const testing::TestParamInfo<PlayedRoom>& info) { return info.param.name; });

}  // namespace
}  // namespace run_testing
