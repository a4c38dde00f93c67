#pragma once
/// A* over a rectangular grid of cells: moves go to the four orthogonal neighbours, each step
/// costs 1, the estimate is the straight-line distance. One search object is made per room and
/// searched many times a frame; all of its working storage is made once, at construction, and
/// reset at the start of every search. Walkability is asked of the cells during the search, with
/// a context the caller chooses (who is walking).
///
/// The open list is a binary heap whose re-placing of an improved node only swaps it past its
/// list neighbours; the paths enemies and the hero walk (and the ties between equally long ways)
/// follow from exactly that, so it is kept.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "battle/room/Grid.h"

namespace Pathfinder {

/// A cell the search can ask whether it may be entered.
template <class TUserContext>
class IPathNode {
public:
    virtual bool IsWalkable(TUserContext context) const = 0;

protected:
    ~IPathNode() = default;
};

/// A min-heap in array form whose items know their own position (`index`).
template <class T, class Compare>
class PriorityQueue {
public:
    explicit PriorityQueue(Compare compare = {}) : _compare(std::move(compare)) {}

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }
    /// The smallest item, or none when empty.
    T* Peek() const { return _items.empty() ? nullptr : _items.front(); }

    /// Adds the item and sifts it up; returns its final position.
    int Push(T* item) {
        int p = Count();
        item->index = p;
        _items.push_back(item);
        while (p > 0) {
            const int parent = (p - 1) / 2;
            if (OnCompare(p, parent) >= 0) break;
            SwitchElements(p, parent);
            p = parent;
        }
        return p;
    }

    /// Takes the smallest item (none when empty). On ties the parent stays, and the left child
    /// wins over the right.
    T* Pop() {
        if (_items.empty()) return nullptr;
        T* result = _items.front();
        _items.front() = _items.back();
        _items.front()->index = 0;
        _items.pop_back();
        result->index = -1;
        int p = 0;
        while (true) {
            int n = p;
            const int left = 2 * p + 1;
            const int right = 2 * p + 2;
            if (left < Count() && OnCompare(p, left) > 0) n = left;
            if (right < Count() && OnCompare(n, right) > 0) n = right;
            if (n == p) break;
            SwitchElements(n, p);
            p = n;
        }
        return result;
    }

    /// Re-places an item whose key fell or rose by swapping it with the item just before it, or
    /// just after it, while that one is out of order. Not a heap operation: afterwards the list
    /// need not be a heap, and a later Pop may return an item that is not the smallest.
    void Update(T* item) {
        const int count = Count();
        while (item->index - 1 >= 0 && OnCompare(item->index - 1, item->index) > 0)
            SwitchElements(item->index - 1, item->index);
        while (item->index + 1 < count && OnCompare(item->index + 1, item->index) < 0)
            SwitchElements(item->index + 1, item->index);
    }

private:
    int OnCompare(int i, int j) const { return _compare(*_items[i], *_items[j]); }
    void SwitchElements(int i, int j) {
        std::swap(_items[i], _items[j]);
        _items[i]->index = i;
        _items[j]->index = j;
    }

    std::vector<T*> _items;
    Compare _compare;
};

template <class TPathNode, class TUserContext>
class GridAStar {
public:
    /// Found paths run from the start cell to the end cell, both included; empty when the end
    /// cannot be reached. The second node is the next cell to walk to, and the node count is the
    /// step count plus 1.
    using Path = std::vector<const TPathNode*>;

    static constexpr double SQRT_2 = 1.4142135623730951;

    /// Searches over `searchSpace`, which must outlive this object and keep its size.
    explicit GridAStar(const Grid<TPathNode>& searchSpace)
        : _searchSpace(searchSpace),
          _nodes(searchSpace.width(), searchSpace.height()),
          _closedSet(searchSpace.width(), searchSpace.height()),
          _openSet(searchSpace.width(), searchSpace.height()),
          _cameFrom(searchSpace.width(), searchSpace.height()) {
        for (int x = 0; x < width(); ++x)
            for (int y = 0; y < height(); ++y) _nodes.at(x, y) = PathNode{&searchSpace.at(x, y), x, y};
    }
    GridAStar(const GridAStar&) = delete;
    GridAStar& operator=(const GridAStar&) = delete;
    virtual ~GridAStar() = default;

    int width() const { return _searchSpace.width(); }
    int height() const { return _searchSpace.height(); }
    const Grid<TPathNode>& searchSpace() const { return _searchSpace; }

    /// Both cells must lie in the grid (callers clamp them). A start equal to the end gives that
    /// one cell whatever it holds; otherwise the start cell's own walkability is not asked.
    Path Search(GridPoint start, GridPoint end, TUserContext context) {
        PathNode* startNode = &_nodes.at(start);
        PathNode* endNode = &_nodes.at(end);
        if (startNode == endNode) return Path{startNode->userNode};

        _closedSet.Clear();
        _openSet.Clear();
        _orderedOpenSet.Clear();
        for (PathNode*& from : _cameFrom) from = nullptr;

        startNode->g = 0;
        startNode->h = Heuristic(*startNode, *endNode);
        startNode->f = startNode->h;
        _openSet.Add(startNode);
        _orderedOpenSet.Push(startNode);

        while (!_openSet.IsEmpty()) {
            PathNode* x = _orderedOpenSet.Pop();
            if (x == endNode) return ReconstructPath(*endNode);
            _openSet.Remove(*x);
            _closedSet.Add(x);
            for (PathNode* y : Neighbours(*x)) {
                if (y == nullptr || !y->userNode->IsWalkable(context) || _closedSet.Contains(*y)) continue;
                const double g = x->g + NeighborDistance(*x, *y);
                const bool isNew = !_openSet.Contains(*y);
                if (isNew)
                    _openSet.Add(y);
                else if (g >= y->g)
                    continue;
                _cameFrom.at(y->x, y->y) = x;
                y->g = g;
                y->h = Heuristic(*y, *endNode);
                y->f = y->g + y->h;
                if (isNew)
                    _orderedOpenSet.Push(y);
                else
                    _orderedOpenSet.Update(y);
            }
        }
        return {};
    }

protected:
    /// One cell of the search with its costs: g from the start, h the estimate to the end.
    struct PathNode {
        const TPathNode* userNode = nullptr;
        int x = 0;
        int y = 0;
        double g = 0;
        double h = 0;
        double f = 0;
        int index = -1;  // position in the open list
    };

    /// Straight-line distance between two cells.
    virtual double Heuristic(const PathNode& a, const PathNode& b) const {
        const int dx = a.x - b.x;
        const int dy = a.y - b.y;
        return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    }

    /// The cost of one move, by the Manhattan distance of the two cells.
    virtual double NeighborDistance(const PathNode& a, const PathNode& b) const {
        switch (std::abs(a.x - b.x) + std::abs(a.y - b.y)) {
            case 0:
                return 0;
            case 1:
                return 1;
            case 2:
                return SQRT_2;
            default:
                throw std::logic_error("path finder: the cells are not neighbours");
        }
    }

private:
    /// Cells that are members of a set, found by their position.
    class OpenCloseMap {
    public:
        OpenCloseMap(int width, int height) : _map(width, height) {}
        void Add(PathNode* node) {
            ++_count;
            _map.at(node->x, node->y) = node;
        }
        void Remove(const PathNode& node) {
            --_count;
            _map.at(node.x, node.y) = nullptr;
        }
        bool Contains(const PathNode& node) const { return _map.at(node.x, node.y) != nullptr; }
        bool IsEmpty() const { return _count == 0; }
        void Clear() {
            _count = 0;
            for (PathNode*& cell : _map) cell = nullptr;
        }

    private:
        Grid<PathNode*> _map;
        int _count = 0;
    };

    struct CompareF {
        int operator()(const PathNode& a, const PathNode& b) const {
            if (a.f < b.f) return -1;
            if (a.f > b.f) return 1;
            return 0;
        }
    };

    /// Up, left, right, down: the order in which neighbours enter the open list decides between
    /// equally long ways. Slots of cells beyond the border are none.
    std::array<PathNode*, 4> Neighbours(const PathNode& node) {
        const int x = node.x;
        const int y = node.y;
        return {y >= 1 ? &_nodes.at(x, y - 1) : nullptr, x >= 1 ? &_nodes.at(x - 1, y) : nullptr,
                x < width() - 1 ? &_nodes.at(x + 1, y) : nullptr,
                y < height() - 1 ? &_nodes.at(x, y + 1) : nullptr};
    }

    Path ReconstructPath(const PathNode& end) const {
        Path path;
        for (const PathNode* node = _cameFrom.at(end.x, end.y); node != nullptr;
             node = _cameFrom.at(node->x, node->y))
            path.push_back(node->userNode);
        std::reverse(path.begin(), path.end());
        path.push_back(end.userNode);
        return path;
    }

    const Grid<TPathNode>& _searchSpace;
    Grid<PathNode> _nodes;
    OpenCloseMap _closedSet;
    OpenCloseMap _openSet;
    PriorityQueue<PathNode, CompareF> _orderedOpenSet;
    Grid<PathNode*> _cameFrom;
};

}  // namespace Pathfinder
