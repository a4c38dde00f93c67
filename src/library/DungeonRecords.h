#pragma once
/// Rooms with their grids of cells, dungeons with their floors and each floor's pool of rooms, and
/// the non-player characters placed in rooms.

#include "engine/core/Math.h"
#include "library/LibraryRecord.h"
#include "library/LootRecords.h"

/// What building a room makes of a cell.
LIBRARY_ENUM(ContentType, NONE = 0, PLAYER = 1, WALL = 2, WATER = 3, ENEMY = 4, TUTORIAL = 5, DOOR = 6,
             TRAP = 7, NPC = 8)
LIBRARY_ENUM(NpcLogicType, ANGEL = 0)

/// One cell of a room.
struct LibBlockData {
    ContentType contentType = ContentType::NONE;
    int contentId = 0;  // ENEMY: the enemy id; NPC: the NPC id; TUTORIAL: the mark number
};
LIBRARY_MEMBERS(LibBlockData, contentType, contentId)

/// A room's cells, indexed [x, y]: x the column from the left, y the row from the top. A `null`
/// cell of the document is an empty cell.
class LibBlockGrid {
public:
    using Cell = std::optional<LibBlockData>;

    LibBlockGrid() = default;
    /// A grid of empty cells.
    LibBlockGrid(int width, int height)
        : _width(width),
          _height(height),
          _cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int width() const { return _width; }
    int height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    /// The cell (x, y); both must lie inside the grid.
    const Cell& at(int x, int y) const { return _cells[Index(x, y)]; }
    Cell& at(int x, int y) { return _cells[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
    }
    int _width = 0;
    int _height = 0;
    std::vector<Cell> _cells;  // column by column
};

/// One room layout. Cell (x, y) has its centre at world (x - width/2 + 0.5, height - y - 0.5).
struct LibRoom {
    int id = 0;
    LibString name;           // analytics label
    engine::Vec2 size{0, 0};  // columns and rows; their integer parts must match the grid
    std::optional<LibBlockGrid> blocks;
    float expCoef = 1;
};
LIBRARY_MEMBERS(LibRoom, id, name, size, blocks, expCoef)

/// One entry of a floor's pool of rooms.
struct LibDungeonRoom {
    int roomId = 0;
    int weight = 0;  // unused: rooms are drawn uniformly
};
LIBRARY_MEMBERS(LibDungeonRoom, roomId, weight)

/// No tutorial room on a floor.
constexpr int NO_TUTORIAL_ROOM = -1;

/// One floor of a dungeon, played as one room drawn from its pool.
struct LibDungeonFloor {
    int tutorialRoomId = NO_TUTORIAL_ROOM;  // played until the player has once passed its door
    LibList<LibDungeonRoom> rooms;
    int fixedHeartDrop = 0;  // hearts shared out over the floor's kills
    float dAmpN = 0;         // the floor's base room gold
    float healthCoef = 1;    // factor on the dungeon's healthFloorCoef
    float attackCoef = 1;    // factor on the dungeon's attackFloorCoef
};
LIBRARY_MEMBERS(LibDungeonFloor, tutorialRoomId, rooms, fixedHeartDrop, dAmpN, healthCoef, attackCoef)

/// One dungeon: its floors in playing order. A room's enemy coefficients are
/// startAttackCoef + attackFloorCoef x floor attackCoef, and likewise for health.
struct LibDungeon {
    int id = 0;
    LibString name;    // unused
    LibString prefab;  // level template "Prefabs/Levels/" + prefab
    float startAttackCoef = 1;
    float startHealthCoef = 1;
    float attackFloorCoef = 0;
    float healthFloorCoef = 0;
    LibList<LibDungeonFloor> floors;
    int roomExp = 0;  // base experience of one room
    int title = 0;
    int image = 0;
    LibList<LibLootGroup> lootGroups;
};
LIBRARY_MEMBERS(LibDungeon, id, name, prefab, startAttackCoef, startHealthCoef, attackFloorCoef,
                healthFloorCoef, floors, roomExp, title, image, lootGroups)

/// One non-player character type.
struct LibNpc {
    int id = 0;
    LibString name;  // unused
    LibString prefab;
    NpcLogicType logic = NpcLogicType::ANGEL;
};
LIBRARY_MEMBERS(LibNpc, id, name, prefab, logic)
