#pragma once
/// Rooms drawn as text for the battle tests: one string a row, top row first; '.' floor,
/// '#' wall, '~' water, '^' trap, 'E' an enemy, 'P' the hero's start, '?' a cell the grid leaves
/// out (an empty slot of the document).

#include <string>
#include <vector>

#include "battle/room/LevelData.h"

inline LibRoom RoomFromRows(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;
    LibRoom room;
    room.id = 1;
    room.size = {static_cast<float>(width), static_cast<float>(height)};
    room.blocks.emplace(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            LibBlockData cell;
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                case '#':
                    cell.contentType = ContentType::WALL;
                    break;
                case '~':
                    cell.contentType = ContentType::WATER;
                    break;
                case '^':
                    cell.contentType = ContentType::TRAP;
                    break;
                case 'E':
                    cell.contentType = ContentType::ENEMY;
                    break;
                case 'P':
                    cell.contentType = ContentType::PLAYER;
                    break;
                case '?':
                    continue;
                default:
                    break;
            }
            room.blocks->at(x, y) = cell;
        }
    }
    return room;
}
