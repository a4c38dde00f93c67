#pragma once
// Rooms drawn as text for the tests and the benchmarks: one string a row, top row first. The
// common marks: '.' floor, '#' wall, '~' water, '^' trap, 'E' an enemy, '@' the hero's start, 'D'
// the door, '?' a cell the grid leaves out (an empty slot of the document). A map's own marks,
// an enemy of a given kind say, come in a legend and stand before the common ones.

#include <map>
#include <string>
#include <vector>

#include "library/LibraryData.h"

namespace testing_support {

/// What a map's own marks stand for.
using Legend = std::map<char, LibBlockData>;

/// A cell with that content.
inline LibBlockData Cell(ContentType type, int contentId = 0) {
    return LibBlockData{.contentType = type, .contentId = contentId};
}

/// The room of the map, with id 1 and the map's size.
inline LibRoom RoomFromRows(const std::vector<std::string>& rows, const Legend& legend = {}) {
    static const Legend COMMON = {
        {'.', Cell(ContentType::NONE)}, {'#', Cell(ContentType::WALL)},  {'~', Cell(ContentType::WATER)},
        {'^', Cell(ContentType::TRAP)}, {'E', Cell(ContentType::ENEMY)}, {'@', Cell(ContentType::PLAYER)},
        {'D', Cell(ContentType::DOOR)},
    };
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;
    LibRoom room;
    room.id = 1;
    room.size = {static_cast<float>(width), static_cast<float>(height)};
    room.blocks.emplace(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char mark = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (mark == '?') continue;
            auto own = legend.find(mark);
            auto common = COMMON.find(mark);
            room.blocks->at(x, y) = own != legend.end()      ? own->second
                                    : common != COMMON.end() ? common->second
                                                             : LibBlockData{};
        }
    }
    return room;
}

}  // namespace testing_support
