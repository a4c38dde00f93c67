#pragma once
/// A rectangular grid of values indexed [x, y]: x the column from the left, y the row from the
/// top. The room's cells and the path finder's working maps are grids of this kind.

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

/// Integer cell coordinates (column, row).
using GridPoint = glm::ivec2;

template <class T>
class Grid {
public:
    Grid() = default;
    /// A width x height grid of default values; a size below 1 gives no cells.
    Grid(int width, int height)
        : _width(width > 0 && height > 0 ? width : 0),
          _height(width > 0 && height > 0 ? height : 0),
          _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

    int width() const { return _width; }
    int height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    bool Contains(GridPoint p) const { return Contains(p.x, p.y); }

    /// The cell (x, y); it must lie inside the grid.
    T& at(int x, int y) { return _cells[Index(x, y)]; }
    const T& at(int x, int y) const { return _cells[Index(x, y)]; }
    T& at(GridPoint p) { return at(p.x, p.y); }
    const T& at(GridPoint p) const { return at(p.x, p.y); }

    /// Every cell, column by column.
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
    }

    int _width = 0;
    int _height = 0;
    std::vector<T> _cells;  // column by column
};
