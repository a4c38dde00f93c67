/*
 * Checks the mapping between cells and world points, then the grid that LevelData builds from a
 * LibRoom, then which contents a search may walk on. Cells count columns rightwards and rows
 * downwards from the top left, while world x is centred on the room and world y rises from 0 at
 * its bottom edge. CellCentre and CellAt need only a room size; ClampedCellAt and BlockAt go
 * through a level.
 */
#include <gtest/gtest.h>

#include "battle/room/LevelData.h"
#include "support/RoomRows.h"

namespace {

const engine::Vec2 TALL_ROOM{7, 11};

}  // namespace

TEST(RoomGridTest, CellCentresRunFromTheTopLeftCorner) {
    struct Case {
        GridPoint cell;
        engine::Vec2 centre;
    };
    // A centre lies at x = column - width / 2 + 0.5 and y = height - row - 0.5: cell (6, 10) gives
    // 6 - 3.5 + 0.5 = 3 and 11 - 10 - 0.5 = 0.5. Halves are exact in a float, so plain equality
    // works.
    for (const Case& c : {Case{{0, 0}, {-3, 10.5f}}, Case{{6, 10}, {3, 0.5f}}, Case{{3, 5}, {0, 5.5f}}}) {
        EXPECT_EQ(RoomGrid::CellCentre(TALL_ROOM, c.cell), c.centre) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(RoomGrid::CellAt(TALL_ROOM, c.centre), c.cell);
    }
    // An even width puts a cell border, not a centre, on x = 0.
    EXPECT_EQ(RoomGrid::CellCentre({6, 4}, {3, 0}), engine::Vec2(0.5f, 3.5f));
}

// In this room the column is x + 3 and the row 10.5 - y, with halves rounded to the even number: x
// = -1.5 gives 1.5 and so 2, while x = -0.5 gives 2.5 and also 2. Column 3 therefore owns neither
// of its borders.
TEST(RoomGridTest, PointsOnACellBorderGoToTheEvenCell) {
    struct Case {
        engine::Vec2 world;
        GridPoint cell;
    };
    // In the 7 x 11 room, x = -1.5 is the border of columns 1 and 2, x = -0.5 of 2 and 3,
    // x = 0.5 of 3 and 4; y = 8 is the border of rows 2 and 3, y = 7 of 3 and 4.
    for (const Case& c :
         {Case{{-1.5f, 10.5f}, {2, 0}}, Case{{-0.5f, 10.5f}, {2, 0}}, Case{{0.5f, 10.5f}, {4, 0}},
          Case{{-3, 8}, {0, 2}}, Case{{-3, 7}, {0, 4}}, Case{{-1.49f, 7.01f}, {2, 3}}}) {
        EXPECT_EQ(RoomGrid::CellAt(TALL_ROOM, c.world), c.cell) << c.world.x << "," << c.world.y;
    }
}

TEST(RoomGridTest, ALevelClampsPointsOutsideTheRoomToItsBorderCells) {
    const LibRoom room = testing_support::RoomFromRows({"...", "...", "..."});
    const LevelData level(room);
    EXPECT_EQ(RoomGrid::CellAt(room.size, {-10, 10}), GridPoint(-9, -8));  // the rule alone does not clamp
    EXPECT_EQ(level.ClampedCellAt({-10, 10}), GridPoint(0, 0));
    EXPECT_EQ(level.ClampedCellAt({10, -10}), GridPoint(2, 2));
    EXPECT_EQ(level.ClampedCellAt({0.2f, 20}), GridPoint(1, 0));
    // Comparing addresses shows that BlockAt clamps too, and hands out the level's own block, not
    // a copy.
    EXPECT_EQ(&level.BlockAt({10, -10}), &level.blocks.at(2, 2));
}

TEST(RoomGridTest, ALevelCopiesTheRoomsCellsAndFillsMissingOnesWithFloor) {
    LibRoom room = testing_support::RoomFromRows({"#E?", "~^@"});
    room.size = {3.9f, 2.2f};  // a fractional size is truncated to whole cells
    const LevelData level(room);
    ASSERT_EQ(level.width(), 3);
    ASSERT_EQ(level.height(), 2);
    EXPECT_EQ(level.blocks.at(0, 0).lib.contentType, ContentType::WALL);
    EXPECT_EQ(level.blocks.at(1, 0).lib.contentType, ContentType::ENEMY);
    EXPECT_EQ(level.blocks.at(2, 0).lib.contentType, ContentType::NONE);
    EXPECT_EQ(level.blocks.at(0, 1).lib.contentType, ContentType::WATER);
    EXPECT_EQ(level.blocks.at(2, 1).lib.contentType, ContentType::PLAYER);
    EXPECT_EQ(level.blocks.at(2, 1).cell(), GridPoint(2, 1));

    LibRoom bigger = room;
    bigger.size = {5, 3};  // larger than its grid: the cells beyond it are floor
    const LevelData padded(bigger);
    EXPECT_EQ(padded.blocks.at(4, 2).lib.contentType, ContentType::NONE);
    EXPECT_EQ(padded.blocks.at(4, 2).cell(), GridPoint(4, 2));

    // No width leaves no cells, so the height is expected to be 0 as well, although the size says
    // 5.
    LibRoom empty;
    empty.size = {0, 5};
    EXPECT_EQ(LevelData(empty).width(), 0);
    EXPECT_EQ(LevelData(empty).height(), 0);
}

TEST(RoomGridTest, WallsAndWaterBlockEveryoneTrapsOnlyEnemiesAndAShutDoorTheHero) {
    struct Case {
        ContentType content;
        bool forEnemies;
        bool forHero;
        bool forHeroBeforeTheDoorOpens;
    };
    // Only the trap row tells enemies from the hero, and only the door row tells the two hero
    // searches apart.
    for (const Case& c :
         {Case{ContentType::NONE, true, true, true}, Case{ContentType::PLAYER, true, true, true},
          Case{ContentType::WALL, false, false, false}, Case{ContentType::WATER, false, false, false},
          Case{ContentType::ENEMY, true, true, true}, Case{ContentType::TUTORIAL, true, true, true},
          Case{ContentType::DOOR, true, true, false}, Case{ContentType::TRAP, false, true, true},
          Case{ContentType::NPC, true, true, true}}) {
        const BlockData block(LibBlockData{c.content, 0}, 0, 0);
        EXPECT_EQ(block.IsWalkable(ENEMY_SEARCH), c.forEnemies) << static_cast<int>(c.content);
        EXPECT_EQ(block.IsWalkable(HERO_SEARCH), c.forHero) << static_cast<int>(c.content);
        EXPECT_EQ(block.IsWalkable(HERO_SEARCH_DOOR_SHUT), c.forHeroBeforeTheDoorOpens)
            << static_cast<int>(c.content);
    }
}
