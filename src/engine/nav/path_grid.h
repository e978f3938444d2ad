#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Square cells that are open or blocked, and the search for a way across them. Everything beyond the
/// edge is blocked.
class PathGrid {
public:
    PathGrid() : PathGrid({1, 1}, {}, 1, 0) {}
    /// `clearance` is what a walker keeps between itself and blocked cells: less than half a cell.
    PathGrid(Vec2i size, Vec2 center, float cell_size, float clearance);

    Vec2i size() const { return _size; }
    /// The nearest cell of the grid.
    Vec2i cell_at(Vec2 point) const;
    Vec2 center_of(Vec2i cell) const { return _origin + to_vec2(cell) * _cell_size; }

    bool blocked(Vec2i cell) const { return _blocked[index_of(cell)] != 0; }
    void block(Vec2i cell) { _blocked[index_of(cell)] = 1; }
    void open_all();
    bool same_cells_as(const PathGrid& other) const { return _blocked == other._blocked; }

    /// The turning points of a short way, without `from`. It ends at `to`, or as near to it as one can
    /// get. A walker may leave the blocked cell it starts in. Empty when there is nowhere to go.
    std::vector<Vec2> find_path(Vec2 from, Vec2 to);

private:
    struct Node {
        std::uint32_t search = 0;  ///< the rest is stale unless this is the running search
        int cost = 0;
        int parent = 0;
        bool closed = false;
    };
    struct Open {
        std::int16_t x, y;
    };

    /// Cells are stored with a blocked rim, which spares the search its bounds checks.
    int stride() const { return _size.x + 2; }
    int index_of(Vec2i cell) const { return (cell.y + 1) * stride() + cell.x + 1; }
    Vec2i cell_of(int index) const { return {index % stride() - 1, index / stride() - 1}; }

    Vec2i search(Vec2i start, Vec2 target);
    Vec2 standing_point(Vec2i cell, Vec2 target) const;
    bool is_clear(Vec2 from, Vec2 to) const;
    void pull_taut(std::vector<Vec2>& points, Vec2 from) const;

    Vec2i _size;
    Vec2 _origin;  ///< centre of cell (0, 0)
    float _cell_size;
    float _clearance;
    std::vector<std::uint8_t> _blocked;

    std::vector<Node> _nodes;
    std::vector<std::vector<Open>> _open;  ///< a ring of buckets, by estimated total cost
    std::uint32_t _searches = 0;
};

}  // namespace engine
