#pragma once
/// The room being played: its grid of cells built from the library room, the conversion between
/// world points and cells, and the path finder over the cells. Made once per room when the run
/// sets the Game `Level`, read-only afterwards, and dropped with the level entity.
///
/// Coordinates: with W columns and H rows (the room's float size), the room spans x from -W/2 to
/// W/2 and y from 0 (bottom) to H (top); column 0 is the left one and row 0 the top one.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "battle/room/Grid.h"
#include "battle/room/GridAStar.h"
#include "engine/core/Math.h"
#include "library/DungeonRecords.h"

/// Who a path search is for: enemies keep off traps, the hero may cross them. While the room's
/// door is shut its closed leaves stand in the door's cell, so the hero's own steering keeps off
/// that cell until the door opens.
constexpr int ENEMY_SEARCH = 0;
constexpr int HERO_SEARCH = 1;
constexpr int HERO_SEARCH_DOOR_SHUT = 2;

/// One cell of the room and what building the room puts there.
struct BlockData final : Pathfinder::IPathNode<int> {
    LibBlockData lib;
    int x = 0;  // column
    int y = 0;  // row

    BlockData() = default;
    BlockData(LibBlockData lib, int x, int y) : lib(lib), x(x), y(y) {}

    GridPoint cell() const { return {x, y}; }
    /// Walls and water are never walkable, traps only for a search whose context is not
    /// ENEMY_SEARCH, the door's cell for any but HERO_SEARCH_DOOR_SHUT; every other cell always is.
    bool IsWalkable(int inContext) const override;
};

namespace RoomGrid {
/// The world centre of a cell of a room of the given size (columns, rows).
engine::Vec2 CellCentre(engine::Vec2 size, GridPoint cell);
/// The cell a world point lies in, rounding to the nearest cell with halves to the even index.
/// Not clamped: a point outside the room gives a cell outside the grid.
GridPoint CellAt(engine::Vec2 size, engine::Vec2 world);
}  // namespace RoomGrid

struct LevelData {
    using PathFinder = Pathfinder::GridAStar<BlockData, int>;

    /// W x H cells from the room's blocks, W and H its size truncated; a cell the room's grid
    /// lacks (or leaves empty) is an empty cell. `room` must outlive this object.
    explicit LevelData(const LibRoom& room);
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    int width() const { return blocks.width(); }
    int height() const { return blocks.height(); }

    engine::Vec2 CellCentre(GridPoint cell) const { return RoomGrid::CellCentre(room->size, cell); }
    /// The cell a world point lies in, clamped to the grid. The room must have cells.
    GridPoint ClampedCellAt(engine::Vec2 world) const;
    const BlockData& BlockAt(engine::Vec2 world) const { return blocks.at(ClampedCellAt(world)); }
    /// The path finder's path between two cells of the grid, kept: the cells never change while
    /// the room lasts, so the same cells and context always give the same path, and every walker
    /// asks again each frame. The path stays valid until the next call.
    const PathFinder::Path& FindPath(GridPoint start, GridPoint end, int context) const;

    const LibRoom* room;
    Grid<BlockData> blocks;
    std::unique_ptr<PathFinder> pathfinder;  // over `blocks`

private:
    struct Search {
        GridPoint start;
        GridPoint end;
        int context;
        bool operator==(const Search&) const = default;
    };
    struct SearchHash {
        std::size_t operator()(const Search& search) const;
    };
    mutable std::unordered_map<Search, PathFinder::Path, SearchHash> _paths;
};
