/*
 * Turns a library room into a grid of cells and answers the questions asked of it: which cell a
 * world point falls in, where a cell's centre lies, and which way leads from one cell to another.
 * The constructor fills the cells first and then makes the path finder over them. FindPath keeps
 * finished paths in a map shared by all callers, and IsWalkable decides per cell and search
 * context.
 */
#include "battle/room/LevelData.h"

#include <algorithm>

bool BlockData::IsWalkable(int inContext) const {
    switch (lib.contentType) {
        case ContentType::WALL:
        case ContentType::WATER:
            return false;
        case ContentType::TRAP:
            return inContext != ENEMY_SEARCH;
        case ContentType::DOOR:
            return inContext != HERO_SEARCH_DOOR_SHUT;
        default:
            return true;
    }
}

namespace RoomGrid {

constexpr float HALF_CELL = 0.5f;

engine::Vec2 CellCentre(engine::Vec2 size, GridPoint cell) {
    // In a room of size 11 x 15, cell (0, 0) has its centre at (-5, 14.5); the y axis is flipped
    // because rows count downwards.
    return {static_cast<float>(cell.x) - size.x / 2 + HALF_CELL,
            size.y - static_cast<float>(cell.y) - HALF_CELL};
}

GridPoint CellAt(engine::Vec2 size, engine::Vec2 world) {
    // Taking off half a cell puts centres on whole numbers, so this inverts CellCentre: x = -5 at
    // width 11 gives 5.5 - 5 - 0.5 = 0.
    return {engine::RoundHalfEven(size.x / 2 + world.x - HALF_CELL),
            engine::RoundHalfEven(size.y - world.y - HALF_CELL)};
}

}  // namespace RoomGrid

LevelData::LevelData(const LibRoom& room)
    : room(&room), blocks(engine::TruncateToInt(room.size.x), engine::TruncateToInt(room.size.y)) {
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
            // The order of the tests matters: the grid pointer first, then the bounds, then the
            // cell's own pointer, since each makes the next one legal to evaluate.
            const bool given = room.blocks && room.blocks->Contains(x, y) && room.blocks->at(x, y);
            blocks.at(x, y) = BlockData(given ? *room.blocks->at(x, y) : LibBlockData{}, x, y);
        }
    }
    pathfinder = std::make_unique<PathFinder>(blocks);
}

GridPoint LevelData::ClampedCellAt(engine::Vec2 world) const {
    const GridPoint cell = RoomGrid::CellAt(room->size, world);
    return {std::max(0, std::min(cell.x, width() - 1)), std::max(0, std::min(cell.y, height() - 1))};
}

std::size_t LevelData::SearchHash::operator()(const Search& search) const {
    std::size_t hash = static_cast<std::size_t>(search.context);
    // Multiplying before each addition makes the order count, so a path and its reverse normally
    // hash apart. Equal hashes do no harm, as the map still compares the whole Search.
    for (int part : {search.start.x, search.start.y, search.end.x, search.end.y})
        hash = hash * 1000003u + static_cast<std::size_t>(part);
    return hash;
}

const LevelData::PathFinder::Path& LevelData::FindPath(GridPoint start, GridPoint end, int context) const {
    // Bounded: a room's walkers ask between few cells, but a long fight may wander them all.
    constexpr std::size_t MAX_KEPT = 4096;
    const Search search{start, end, context};
    if (auto kept = _paths.find(search); kept != _paths.end()) return kept->second;
    // Clearing ends every reference handed out before, so a caller must not hold a path across
    // calls.
    if (_paths.size() >= MAX_KEPT) _paths.clear();
    return _paths.emplace(search, pathfinder->Search(start, end, context)).first->second;
}
