#pragma once
/// Room maps: an ASCII picture of the room, one character a cell, rows from the top, turned into
/// the block grid the game reads (an array of columns, each from the top row down).
///
/// Fixed symbols: `.` ground, `@` the hero's start, `#` wall, `~` water, `^` trap, `D` the door.
/// Any other character is defined by a legend: `s = { enemy = "slime" }`, `{ npc = "angel" }` or
/// `{ tutorial = 0 }` (a tutorial mark). A map is a rectangle of odd width with exactly one hero
/// and one door, and the door sits in the middle of the top row, where the room's wall has its gap.
/// The hero must be able to walk from his start to the door and to every enemy and character;
/// walls and water stop him, and only a flying enemy may sit beyond water (never beyond walls).

#include "content/Diagnostics.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct Cell {
    int contentType = 0;  // ContentType
    int contentId = 0;
    bool flying = false;  // an enemy that flies over water
};

struct Symbol {
    Cell cell;
    Location where;  // of its legend entry; none for a fixed symbol
};

/// One row of the map as written, with the line it is on.
struct MapRow {
    std::string text;
    int line = 0;
};

/// The grid of a map, [column][row]; reports every mistake and gives none when there is one.
std::optional<std::vector<std::vector<Cell>>> BuildGrid(const std::vector<MapRow>& rows,
                                                        const std::map<char, Symbol>& legend,
                                                        const std::string& file, const std::string& what,
                                                        Diagnostics& diagnostics);

/// The fixed symbols of every map.
const std::map<char, Symbol>& FixedSymbols();

}  // namespace content
