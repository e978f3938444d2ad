#include "engine/physics/shape_index.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// Keeps bodies that a query only just touches from being lost to rounding.
constexpr float margin = 1e-4f;
/// No sweep goes further, in world units.
constexpr float horizon = 1e4f;

/// Of several overlaps at the start, the deepest is the surface that the circle rests against.
bool comes_before(const ShapeIndex::Hit& a, const ShapeIndex::Hit& b) {
    return std::tuple(a.distance, -a.depth, a.body->serial) <
           std::tuple(b.distance, -b.depth, b.body->serial);
}

}  // namespace

ShapeIndex::ShapeIndex() : _cells(side * side), _coming(side * side), _leaving(side * side) {}

int ShapeIndex::cell_of(float coordinate) {
    // Shifted to be positive, so that truncating rounds down. The comparison also turns NaN away.
    constexpr float limit = 1 << 16;
    const float cell = coordinate / cell_size + limit;
    return cell > 0 ? static_cast<int>(std::min(cell, 2 * limit)) : 0;
}

void ShapeIndex::insert(std::span<const Body* const> bodies) {
    settle();
    // A floor's first bodies come all at once, some as wide as the grid: counted first, each cell grows once,
    // to the capacity that growing one by one would reach, so that the bodies that come later find room.
    for (const Body* body : bodies) {
        body->cells = span_of(body->shape.bounds());
        for_each_cell(body->cells, [&](int cell) { ++_coming[cell]; });
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Body* body = bodies[i];
        if (_free_slots.empty()) {
            _free_slots.push_back(static_cast<std::uint32_t>(_erased.size()));
            _erased.push_back(0);
        }
        body->slot = _free_slots.back();
        _free_slots.pop_back();
        const Entry entry{body->shape.bounds(), LayerMask::of(body->layer).bits, body->slot, body};
        for_each_cell(body->cells, [&](int cell) {
            std::vector<Entry>& entries = _cells[cell];
            if (const std::uint32_t coming = std::exchange(_coming[cell], 0);
                entries.size() + coming > entries.capacity())
                entries.reserve(std::bit_ceil(entries.size() + coming));
            entries.push_back(entry);
        });
    }
}

// A scene that goes takes thousands of bodies with it, a few to a cell. They leave their cells at the next
// query or insert, one pass over each cell for all of them, where each went through its cells' lists alone.
void ShapeIndex::erase(const Body& body) {
    if (body.slot == Body::unlisted) return;  // never listed, or erased already
    _erased[body.slot] = 1;
    _erased_slots.push_back(body.slot);
    for_each_cell(body.cells, [&](int cell) {
        Leaving& leaving = _leaving[cell];
        if (leaving.count++ == 0) _unsettled_cells.push_back(cell);
        leaving.slot = body.slot;
    });
    body.slot = Body::unlisted;
}

void ShapeIndex::take_out_erased() {
    for (const int cell : _unsettled_cells) {
        Leaving& leaving = _leaving[cell];
        if (leaving.count == 1) {
            std::erase_if(_cells[cell], [&](const Entry& entry) { return entry.slot == leaving.slot; });
        } else {
            std::erase_if(_cells[cell], [&](const Entry& entry) { return _erased[entry.slot] != 0; });
        }
        leaving.count = 0;
    }
    for (const std::uint32_t slot : _erased_slots) {
        _erased[slot] = 0;
        _free_slots.push_back(slot);
    }
    _unsettled_cells.clear();
    _erased_slots.clear();
}

std::optional<ShapeIndex::Hit> ShapeIndex::sweep(Vec2 origin, float radius, Vec2 direction, float distance,
                                                 LayerMask layers) {
    settle();
    distance = distance > 0 ? std::min(distance, horizon) : 0;
    const std::uint64_t visit = ++_visits;
    std::optional<Hit> first;
    const auto consider = [&](const Body& body) {
        if (body.last_visit == visit) return;
        body.last_visit = visit;
        const auto contact = body.shape.sweep(origin, radius, direction, first ? first->distance : distance);
        if (!contact) return;
        Hit hit{*contact, &body};
        if ((!first || comes_before(hit, *first)) && smooth_seam(hit, direction, layers)) first = hit;
    };

    // Stretch by stretch, so that a long sweep pays only for the way up to its hit.
    const float stretch = std::max(cell_size, distance / side);
    for (float from = 0;; from += stretch) {
        const float to = std::min(from + stretch, distance);
        for_each_entry(Bounds::around(origin + direction * from, origin + direction * to, radius + margin),
                       layers, consider);
        if (to >= (first ? first->distance : distance)) return first;
    }
}

/// A corner where two blocks meet flush is no corner: a hit on it gets the wall's own normal. Returns
/// false when the sweep is not moving into that wall at all.
bool ShapeIndex::smooth_seam(Hit& hit, Vec2 direction, LayerMask layers) const {
    if (hit.corner == Shape::no_corner || direction == Vec2{}) return true;
    std::optional<Vec2> wall;
    for_each_entry(Bounds::around(hit.point, hit.point, margin), layers, [&](const Body& neighbour) {
        const auto normal = hit.body->shape.seam_normal(hit.corner, neighbour.shape);
        if (normal && (!wall || dot(direction, *normal) < dot(direction, *wall))) wall = normal;
    });
    if (!wall) return true;
    hit.normal = *wall;
    return dot(direction, *wall) < 0;
}

}  // namespace engine
