/*
 * Feeds small text maps to BuildGrid and checks both outcomes: the cells of a map it accepts, and
 * the one recorded mistake, with its line and wording, for a map it refuses. Rows numbers the
 * literals from 10, so an expected line is 10 plus the row's index. Each call gets a fresh
 * Diagnostics, so one map's mistakes cannot count against the next.
 */
#include "content/Rooms.h"

#include <gtest/gtest.h>

namespace content {
namespace {

constexpr int NONE = 0, PLAYER = 1, WALL = 2, WATER = 3, ENEMY = 4, DOOR = 6, TRAP = 7;
// SLIME and TRAP are both 7 without a clash: one is compared with contentId, the other with
// contentType.
constexpr int SLIME = 7, BAT = 8;

// The third value sets the flyer 'b' apart from the walker 's': walls stop both, water stops just
// the walker.
const std::map<char, Symbol> LEGEND = {{'s', {{ENEMY, SLIME}, {}}}, {'b', {{ENEMY, BAT, true}, {}}}};

// Rows as written in a file, the first on line 10.
std::vector<MapRow> Rows(std::initializer_list<const char*> texts) {
    std::vector<MapRow> rows;
    int line = 10;
    for (const char* text : texts) rows.push_back({text, line++});
    return rows;
}

TEST(MapTest, CellsGoIntoColumnsCountedFromTheTopRow) {
    Diagnostics diagnostics;
    auto grid = BuildGrid(Rows({".D.", "s.~", "^@#"}), LEGEND, "rooms.toml", "room 'test'", diagnostics);
    ASSERT_TRUE(grid) << diagnostics.Report();
    ASSERT_EQ(grid->size(), 3u);       // columns
    ASSERT_EQ((*grid)[0].size(), 3u);  // rows
    // Written as the map looks, row first, while the grid is indexed column first. The 's' in row
    // 1, column 0 is expected[1][0] but (*grid)[0][1].
    const int expected[3][3] = {
        {NONE, DOOR, NONE}, {ENEMY, NONE, WATER}, {TRAP, PLAYER, WALL}};  // [row][column]
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ((*grid)[x][y].contentType, expected[y][x]) << x << ", " << y;
    EXPECT_EQ((*grid)[0][1].contentId, SLIME);
}

// Water fills the three cells around 'b'. The same map with 's' in that corner is refused below.
TEST(MapTest, AFlyingEnemyMaySitBeyondWater) {
    Diagnostics diagnostics;
    EXPECT_TRUE(
        BuildGrid(Rows({"b~D..", "~~...", "..@.."}), LEGEND, "rooms.toml", "room 'test'", diagnostics))
        << diagnostics.Report();
}

struct MapCase {
    std::vector<MapRow> rows;
    // The row at fault: an enemy cut off in the fifth row gives 14. A missing door or hero start
    // gives the first row, 10, and a map without rows gives 0.
    int line;
    const char* reason;
};

TEST(MapTest, RefusesMapsThatNoRoomCanBeBuiltFrom) {
    const MapCase cases[] = {
        {Rows({".D.", "..", ".@."}), 11, "row 2 is 2 cells wide, the first row 3"},
        {Rows({".D.", ".?.", ".@."}), 11, "'?' in column 2 is neither a map symbol nor in the legend"},
        {Rows({".D.", "...", "@.@"}), 12,
         "another hero start '@' in column 3; a map has exactly one (the first is in row 3)"},
        {Rows({".D.", "..."}), 10, "the map has no hero start '@'"},
        {Rows({"...", ".@."}), 10, "the map has no door 'D'"},
        {Rows({"D..", ".@."}), 10, "the door is in column 1 of row 1"},
        {Rows({"...", ".D.", ".@."}), 11,
         "the door is in column 2 of row 2; it belongs in the middle of the top row"},
        {Rows({"..D.", "..@."}), 10, "the map is 4 cells wide; rooms are of odd width"},
        {Rows({}), 0, "the map is empty"},
        {Rows({".D.", "###", ".@."}), 10,
         "the door ('D' in column 2) cannot be reached from the hero's start"},
        {Rows({"..D..", "#####", ".#@s#"}), 10, "the door ('D' in column 3) cannot be reached"},
        {Rows({"s~D..", "~~...", "..@.."}), 10,
         "an enemy ('s' in column 1) cannot be reached from the hero's start: walls or water shut it off"},
        {Rows({".#D..", "b#...", "##@.."}), 11,
         "a flying enemy ('b' in column 1) cannot be reached from the hero's start: walls shut it in"},
        {Rows({".D.", "...", ".@.", "~~~", ".s."}), 14, "an enemy ('s' in column 2) cannot be reached"},
    };
    for (const MapCase& c : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(BuildGrid(c.rows, LEGEND, "rooms.toml", "room 'test'", diagnostics)) << c.reason;
        // Exactly one, so a flaw must not set off follow-up mistakes. The assertion also keeps
        // front() from being called on an empty list.
        ASSERT_EQ(diagnostics.mistakes().size(), 1u) << diagnostics.Report();
        const Mistake& mistake = diagnostics.mistakes().front();
        EXPECT_EQ(mistake.where.line, c.line) << Format(mistake);
        EXPECT_NE(Format(mistake).find(c.reason), std::string::npos) << Format(mistake);
    }
}

}  // namespace
}  // namespace content
