#include <gtest/gtest.h>

#include "battle/room/GridAStar.h"
#include "battle/room/LevelData.h"
#include "support/RoomRows.h"

namespace {

/// A room of rows and its path finder; paths are given as lists of cells.
class PathTest : public testing::Test {
protected:
    std::vector<GridPoint> Path(const std::vector<std::string>& rows, GridPoint from, GridPoint to,
                                int context = ENEMY_SEARCH) {
        room = testing_support::RoomFromRows(rows);
        level = std::make_unique<LevelData>(room);
        return ToCells(level->pathfinder->Search(from, to, context));
    }
    static std::vector<GridPoint> ToCells(const LevelData::PathFinder::Path& path) {
        std::vector<GridPoint> cells;
        for (const BlockData* block : path) cells.push_back(block->cell());
        return cells;
    }

    LibRoom room;
    std::unique_ptr<LevelData> level;
};

using CellList = std::vector<GridPoint>;

}  // namespace

TEST_F(PathTest, WalksStraightAcrossAnOpenRoom) {
    EXPECT_EQ(Path({"......", "......", "......"}, {2, 2}, {5, 2}),
              (CellList{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST_F(PathTest, NeverMovesDiagonallyAndTakesTheFirstQueuedOfTwoEqualWays) {
    // Right (1, 0) and down (0, 1) cost the same; right is queued first and so is taken first.
    EXPECT_EQ(Path({"...", "...", "..."}, {0, 0}, {1, 1}), (CellList{{0, 0}, {1, 0}, {1, 1}}));
    // From the far corner up and left come first: up (2, 1) is queued before left (1, 2).
    EXPECT_EQ(Path({"...", "...", "..."}, {2, 2}, {1, 1}), (CellList{{2, 2}, {2, 1}, {1, 1}}));
}

TEST_F(PathTest, GoesAroundWallsAndWaterByAShortestWay) {
    const CellList path = Path({".#...", ".#.~.", ".#.~.", "...~."}, {0, 0}, {4, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.size(), 11u);  // down 3, right 2, up 3, right 2: ten steps
    EXPECT_EQ(path.front(), GridPoint(0, 0));
    EXPECT_EQ(path.back(), GridPoint(4, 0));
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
        EXPECT_TRUE(level->blocks.at(path[i]).IsWalkable(ENEMY_SEARCH));
    }
}

TEST_F(PathTest, TrapsBlockEnemiesButNotTheHero) {
    const std::vector<std::string> corridor = {"#####", "..^..", "#####"};
    EXPECT_TRUE(Path(corridor, {0, 1}, {4, 1}, ENEMY_SEARCH).empty());
    EXPECT_EQ(Path(corridor, {0, 1}, {4, 1}, HERO_SEARCH).size(), 5u);
}

TEST_F(PathTest, ABlockedEndGivesNoPathAndTheStartCellIsNeverAsked) {
    EXPECT_TRUE(Path({"...", ".#.", "..."}, {0, 0}, {1, 1}).empty());
    EXPECT_TRUE(Path({"...", ".~.", "..."}, {0, 0}, {1, 1}, HERO_SEARCH).empty());
    EXPECT_TRUE(Path({".#.", "#..", "..."}, {0, 0}, {2, 2}).empty());  // walled in
    // Standing on the end cell gives that cell alone, even when it is a wall.
    EXPECT_EQ(Path({"...", ".#.", "..."}, {1, 1}, {1, 1}), (CellList{{1, 1}}));
    // An enemy pushed into a wall still walks out of it.
    EXPECT_EQ(Path({"...", ".#.", "..."}, {1, 1}, {1, 2}), (CellList{{1, 1}, {1, 2}}));
}

TEST_F(PathTest, EachSearchStartsAfresh) {
    Path({"..#..", "..#..", "....."}, {0, 0}, {4, 0});
    LevelData::PathFinder& finder = *level->pathfinder;
    EXPECT_TRUE(finder.Search({0, 0}, {2, 1}, ENEMY_SEARCH).empty());
    EXPECT_EQ(ToCells(finder.Search({4, 0}, {4, 2}, ENEMY_SEARCH)), (CellList{{4, 0}, {4, 1}, {4, 2}}));
    EXPECT_EQ(finder.Search({0, 0}, {4, 0}, ENEMY_SEARCH).size(), 9u);
}

TEST_F(PathTest, TheRoomsKeptPathsAnswerAsTheSearchForEachCellPairAndWhoAsks) {
    // Asked twice over, every pair of cells in both contexts: the kept answer is the search's, and
    // the hero's way over the trap is never handed to an enemy, nor the other way round.
    Path({"..#..", "..^..", "~...."}, {0, 0}, {0, 0});
    LevelData::PathFinder& finder = *level->pathfinder;
    for (int round = 0; round < 2; ++round)
        for (int context : {HERO_SEARCH, ENEMY_SEARCH})
            for (int from = 0; from < 15; ++from)
                for (int to = 0; to < 15; ++to) {
                    const GridPoint start(from % 5, from / 5);
                    const GridPoint end(to % 5, to / 5);
                    EXPECT_EQ(ToCells(level->FindPath(start, end, context)),
                              ToCells(finder.Search(start, end, context)))
                        << context << " " << from << " " << to;
                }
}

namespace {

struct Keyed {
    float f;
    int index = -1;
};
struct ByKey {
    int operator()(const Keyed& a, const Keyed& b) const { return a.f < b.f ? -1 : (a.f > b.f ? 1 : 0); }
};

}  // namespace

TEST(PriorityQueueTest, PopsInKeyOrderAndKeepsEveryIndexTrue) {
    std::vector<Keyed> items = {{5}, {3}, {8}, {1}, {4}, {1}};
    Pathfinder::PriorityQueue<Keyed, ByKey> queue;
    for (Keyed& item : items) queue.Push(&item);
    EXPECT_EQ(queue.Peek()->f, 1);
    std::vector<float> popped;
    while (Keyed* item = queue.Pop()) {
        EXPECT_EQ(item->index, -1);
        popped.push_back(item->f);
    }
    EXPECT_EQ(popped, (std::vector<float>{1, 1, 3, 4, 5, 8}));
    EXPECT_EQ(queue.Pop(), nullptr);
}

TEST(PriorityQueueTest, UpdateOnlySwapsPastListNeighboursAndMayLeaveNoHeap) {
    std::vector<Keyed> items = {{1}, {2}, {10}, {3}, {4}, {11}, {12}, {5}, {6}};
    Pathfinder::PriorityQueue<Keyed, ByKey> queue;
    for (Keyed& item : items) queue.Push(&item);  // already a heap: nothing moves
    items[6].f = 2.5f;
    queue.Update(&items[6]);
    // 2.5 passes 11, 4, 3 and 10 just before it in the list and stops behind 2. Each one it
    // passed moved one place on, so 10 now sits above 5 and 6, which a heap would not allow.
    std::vector<int> positions;
    for (const Keyed& item : items) positions.push_back(item.index);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 3, 4, 5, 6, 2, 7, 8}));
    EXPECT_EQ(queue.Peek()->f, 1);
}
