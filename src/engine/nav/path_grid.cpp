#include "engine/nav/path_grid.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr int straight_cost = 5;
constexpr int diagonal_cost = 7;
/// One step raises the estimate by at most two diagonals, so a ring this long never laps itself.
constexpr unsigned bucket_count = 16;

constexpr Vec2i steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

int open_ground_cost(Vec2i from, Vec2i to) {
    const int dx = std::abs(from.x - to.x), dy = std::abs(from.y - to.y);
    return straight_cost * std::max(dx, dy) + (diagonal_cost - straight_cost) * std::min(dx, dy);
}

/// The cell holding a coordinate given in cells, kept within first..last (first is -1 or more). NaN is first.
int cell_within(float coordinate, int first, int last) {
    if (!(coordinate > static_cast<float>(first))) return first;
    return static_cast<int>(std::min(coordinate, static_cast<float>(last)) + 1.5f) - 1;
}

}  // namespace

PathGrid::PathGrid(Vec2i size, Vec2 center, float cell_size, float clearance)
    : _size(size),
      _origin(center - to_vec2(size - Vec2i{1, 1}) * (cell_size / 2)),
      _cell_size(cell_size),
      _clearance(clearance),
      _blocked((size.x + 2) * (size.y + 2), 1) {
    open_all();
}

Vec2i PathGrid::cell_at(Vec2 point) const {
    const Vec2 cells = (point - _origin) / _cell_size;
    return {cell_within(cells.x, 0, _size.x - 1), cell_within(cells.y, 0, _size.y - 1)};
}

void PathGrid::open_all() {
    for (int y = 0; y < _size.y; ++y) std::fill_n(_blocked.begin() + index_of({0, y}), _size.x, 0);
}

std::vector<Vec2> PathGrid::find_path(Vec2 from, Vec2 to) {
    const Vec2i start = cell_at(from);
    const Vec2i end = search(start, to);
    if (blocked(end)) return {};

    std::vector<Vec2> points;
    points.reserve(_nodes[index_of(end)].cost / straight_cost + 2);
    points.push_back(standing_point(end, to));
    // The start cell's centre is left out: going there first would make the walker double back.
    for (int i = index_of(end); i != index_of(start); i = _nodes[i].parent)
        points.push_back(center_of(cell_of(i)));
    std::ranges::reverse(points);
    pull_taut(points, from);
    return points;
}

/// A*. Returns the target's cell, or the reachable cell nearest to the target.
Vec2i PathGrid::search(Vec2i start, Vec2 target) {
    _nodes.resize(_blocked.size());
    _open.resize(bucket_count);
    for (auto& bucket : _open) bucket.clear();
    const std::uint32_t search = ++_searches;
    const Vec2i goal = cell_at(target);
    const int row = stride();

    int waiting = 0;
    const auto reach = [&](Vec2i cell, int index, int cost, int parent) {
        Node& node = _nodes[index];
        if (node.search == search && node.cost <= cost) return;
        node = {search, cost, parent};
        _open[static_cast<unsigned>(cost + open_ground_cost(cell, goal)) % bucket_count].push_back(
            {static_cast<std::int16_t>(cell.x), static_cast<std::int16_t>(cell.y)});
        ++waiting;
    };
    reach(start, index_of(start), 0, 0);

    Vec2i nearest = start;
    float nearest_gap = HUGE_VALF;
    for (unsigned estimate = open_ground_cost(start, goal); waiting > 0; --waiting) {
        while (_open[estimate % bucket_count].empty()) ++estimate;
        auto& bucket = _open[estimate % bucket_count];
        const Vec2i cell{bucket.back().x, bucket.back().y};
        bucket.pop_back();
        const int index = index_of(cell);
        Node& node = _nodes[index];
        if (node.closed) continue;
        if (cell == goal) return cell;
        node.closed = true;

        const Vec2 offset = center_of(cell) - target;
        if (dot(offset, offset) < nearest_gap) {
            nearest_gap = dot(offset, offset);
            nearest = cell;
        }
        const int cost = node.cost;
#pragma GCC unroll 8
        for (const Vec2i step : steps) {
            const int next = index + step.y * row + step.x;
            const bool diagonal = step.x != 0 && step.y != 0;
            if (diagonal ? _blocked[next] | _blocked[index + step.x] | _blocked[index + step.y * row]
                         : _blocked[next])
                continue;
            reach(cell + step, next, cost + (diagonal ? diagonal_cost : straight_cost), index);
        }
    }
    return nearest;
}

/// The point of an open cell that is nearest to the target and keeps the clearance.
Vec2 PathGrid::standing_point(Vec2i cell, Vec2 target) const {
    const Vec2 center = center_of(cell);
    const float half = _cell_size / 2;
    // A hair more than the clearance, so that rounding cannot make the result look too close.
    const float safe = std::max(0.0f, half - _clearance * 1.01f);
    for (const Vec2 room : {Vec2{half, half}, Vec2{half, safe}, Vec2{safe, half}, Vec2{safe, safe}}) {
        const Vec2 point{clamp(target.x, center.x - room.x, center.x + room.x),
                         clamp(target.y, center.y - room.y, center.y + room.y)};
        if (is_clear(point, point)) return point;
    }
    return center;
}

/// Whether a square as wide as the clearance all round can slide along the line.
bool PathGrid::is_clear(Vec2 from, Vec2 to) const {
    Vec2 a = (from - _origin) / _cell_size, b = (to - _origin) / _cell_size;
    if (a.y > b.y) std::swap(a, b);
    const float clearance = _clearance / _cell_size;
    const float reach = 0.5f + clearance;
    const bool level = b.y - a.y < 1e-6f;
    const float slope = level ? 0 : (b.x - a.x) / (b.y - a.y);

    const int last_row = cell_within(b.y + clearance, -1, _size.y);
    for (int y = cell_within(a.y - clearance, -1, _size.y); y <= last_row; ++y) {
        const float row = static_cast<float>(y);
        const float enter = a.x + (std::max(a.y, row - reach) - a.y) * slope;
        const float leave = level ? b.x : a.x + (std::min(b.y, row + reach) - a.y) * slope;
        const int last_column = cell_within(std::max(enter, leave) + clearance, -1, _size.x);
        for (int x = cell_within(std::min(enter, leave) - clearance, -1, _size.x); x <= last_column; ++x)
            if (blocked({x, y})) return false;
    }
    return true;
}

/// Drops every point that the walker can do without.
void PathGrid::pull_taut(std::vector<Vec2>& points, Vec2 from) const {
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && is_clear(from, points[i + 1])) continue;
        from = points[kept++] = points[i];
    }
    points.resize(kept);
}

}  // namespace engine
