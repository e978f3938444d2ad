#include "engine/nav/nav_grid.h"

#include <stdexcept>

#include "engine/content/type.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

Ref<NavGrid> current_grid;

void block_cells_near(const Shape& shape, float clearance, PathGrid& grid) {
    const Bounds reach = shape.bounds().grown(clearance);
    Vec2i first = grid.cell_at(reach.min), last = grid.cell_at(reach.max);
    // The cells nearest to the corners of its reach often have their centres outside it: a wall's reach takes
    // in nine cells but one centre. The centres run in order along a row and a column, so trimming the rows
    // and columns whose centres fall outside leaves the cells that the test below lets through, and at most
    // one row or column more where the reach fits between two centres: the test must stay.
    while (first.x < last.x && grid.center_of({first.x, 0}).x < reach.min.x) ++first.x;
    while (first.x < last.x && grid.center_of({last.x, 0}).x > reach.max.x) --last.x;
    while (first.y < last.y && grid.center_of({0, first.y}).y < reach.min.y) ++first.y;
    while (first.y < last.y && grid.center_of({0, last.y}).y > reach.max.y) --last.y;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Walls stand side by side, and a cell that one of them blocked needs no second look.
            if (grid.blocked({x, y})) continue;
            const Vec2 center = grid.center_of({x, y});
            if (reach.touches({center, center}) && shape.overlaps_circle(center, clearance))
                grid.block({x, y});
        }
    }
}

}  // namespace

void NavGrid::describe(Type<NavGrid>& type) {
    type.field("cells", &NavGrid::cells);
    type.field("cell_size", &NavGrid::cell_size);
    type.field("clearance", &NavGrid::clearance);
    type.field("obstacles", &NavGrid::obstacles);
}
ENGINE_COMPONENT(NavGrid);

NavGrid* NavGrid::current() { return current_grid.get(); }

void NavGrid::on_enable() { current_grid = this; }

void NavGrid::rescan() {
    if (cells.x < 1 || cells.y < 1 || !(clearance >= 0 && clearance < cell_size / 2))
        throw std::invalid_argument("a NavGrid needs cells, and a clearance of less than half a cell");

    PathGrid scanned(cells, position().xy(), cell_size, clearance);
    const Bounds area =
        Bounds::around(scanned.center_of({}), scanned.center_of(cells - Vec2i{1, 1}), clearance);
    physics().for_each_shape(area, obstacles,
                             [&](const Shape& shape) { block_cells_near(shape, clearance, scanned); });
    if (!scanned.same_cells_as(_grid)) ++_version;
    _grid = std::move(scanned);
    _scanned = true;
    _scanned_revision = physics().revision(obstacles);
}

void NavGrid::keep_up() {
    if (!_scanned || physics().revision(obstacles) != _scanned_revision) rescan();
}

std::vector<Vec2> NavGrid::find_path(Vec2 from, Vec2 to) {
    keep_up();
    return _grid.find_path(from, to);
}

std::uint64_t NavGrid::version() {
    keep_up();
    return _version;
}

bool NavGrid::blocked(Vec2i cell) {
    keep_up();
    const Vec2i size = _grid.size();
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return true;
    return _grid.blocked(cell);
}

}  // namespace engine
