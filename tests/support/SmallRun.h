#pragma once
// A run over a small library of its own (support/RunWorld.h): the hero with a thrown sword, a
// slime that one throw kills, the gold, heart and item drops, and the empty room that a continued
// run starts in. Its maps mark a slime with 'E'; dungeons play one room a floor.

#include <string>
#include <vector>

#include "support/RunWorld.h"

namespace testing_support {

class SmallRun : public RunWorld {
public:
    static constexpr int DUNGEON = 1;  // the dungeon id every A/B position names without a group
    static constexpr int SWORD = 10;   // the hero's item, and its weapon's id
    static constexpr int EMPTY_ROOM = 90;
    static constexpr int SLIME = 1;

    explicit SmallRun(std::uint64_t seed);

    /// Adds a room to the library; its id is returned.
    int AddRoom(int id, const std::vector<std::string>& rows);
    /// A dungeon whose floors each play one of the given rooms.
    void Dungeon(const std::vector<int>& floorRooms);
};

}  // namespace testing_support
