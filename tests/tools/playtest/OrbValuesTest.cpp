// The compiled content pays something for every kill: on every floor of every dungeon, in every
// room its pool can draw and in its lesson room, and for every A/B group, an orb still carries at
// least 1 experience and 1 gold when the room draws its least gold and a kill splits into the
// most orbs. A room with many enemies on a floor with little gold or experience rounds to 0.

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "library/LibraryManager.h"
#include "profile/records/AbExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float MOST_ORBS = 6;  // a kill drops 3 to 6

int EnemyCells(const LibRoom& room) {
    int cells = 0;
    for (int x = 0; x < room.blocks->width(); ++x)
        for (int y = 0; y < room.blocks->height(); ++y)
            if (const auto& cell = room.blocks->at(x, y); cell && cell->contentType == ContentType::ENEMY)
                ++cells;
    return cells;
}

std::string Named(const LibString& name) {
    return name ? std::string(*name) : std::string("?");
}

TEST(OrbValuesTest, NoOrbOfTheContentIsWorthNothing) {
    const LibraryData library = LibraryManager::Load(engine::Resources(CINDERDEEP_RESOURCES));
    // The spread draws u from -0.5 to 0.5; the poorest room is drawn at -0.5.
    const float poorest = 1.0f - 0.5f * library.globals->rKoeff;
    int checked = 0;
    for (const auto& group : *library.ab->groups) {
        const AbComponent ab{.version = 0, .group = &*group};
        for (const auto& dungeon : *library.dungeons) {
            for (std::size_t f = 0; f < dungeon->floors->size(); ++f) {
                const LibDungeonFloor& floor = *(*dungeon->floors)[f];
                std::vector<int> rooms;
                for (const auto& pick : *floor.rooms) rooms.push_back(pick->roomId);
                if (floor.tutorialRoomId != -1) rooms.push_back(floor.tutorialRoomId);
                const float roomExp = static_cast<float>(dungeon->roomExp) *
                                      AbExtensions::GetValue(ab, ABCoefType::ROOM_EXP, static_cast<int>(f));
                const float roomGold = std::round(floor.dAmpN * poorest);
                for (int id : rooms) {
                    const LibRoom& room = *library.GetRoom(id);
                    const float enemies = static_cast<float>(EnemyCells(room));
                    if (enemies == 0) continue;  // no kill, no orb
                    const std::string where = Named(dungeon->name) + " floor " + std::to_string(f + 1) +
                                              ", " + Named(room.name) + ", group " + Named(group->name);
                    EXPECT_GE(engine::RoundHalfEven(room.expCoef * roomExp / MOST_ORBS / enemies), 1)
                        << where;
                    EXPECT_GE(engine::RoundHalfEven(roomGold / MOST_ORBS / enemies), 1) << where;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "the content has rooms with enemies";
}

}  // namespace
