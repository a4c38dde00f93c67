#include "battle/room/LevelData.h"

#include <algorithm>

bool BlockData::IsWalkable(int inContext) const {
    switch (lib.contentType) {
        case ContentType::WALL:
        case ContentType::WATER:
            return false;
        case ContentType::TRAP:
            return inContext != ENEMY_SEARCH;
        default:
            return true;
    }
}

namespace RoomGrid {

constexpr float HALF_CELL = 0.5f;

engine::Vec2 CellCentre(engine::Vec2 size, GridPoint cell) {
    return {static_cast<float>(cell.x) - size.x / 2 + HALF_CELL,
            size.y - static_cast<float>(cell.y) - HALF_CELL};
}

GridPoint CellAt(engine::Vec2 size, engine::Vec2 world) {
    return {engine::RoundHalfEven(size.x / 2 + world.x - HALF_CELL),
            engine::RoundHalfEven(size.y - world.y - HALF_CELL)};
}

}  // namespace RoomGrid

LevelData::LevelData(const LibRoom& room)
    : room(&room), blocks(engine::TruncateToInt(room.size.x), engine::TruncateToInt(room.size.y)) {
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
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
