/*
 * Gathers the polygons of a frame into passes and batches. A piece first picks the batch for its
 * state and pixels, and the polygons after it add their indices there while their vertices go
 * straight into the frame. Indices stay apart per batch until the pass ends, since an earlier
 * batch may still grow; then they are strung together in the order the batches were opened. A
 * piece must therefore come before its polygons, and both between the begin and end of a pass.
 */
#include "engine/draw/batcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// These bound the search for a batch to join.
constexpr size_t batches_searched = 32;
constexpr size_t rectangles_kept = 96;

PixelRect united(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

int area(const PixelRect& rect) { return rect.width * rect.height; }

}  // namespace

bool Batcher::Open::overlaps(const PixelRect& bounds) const {
    return std::ranges::any_of(covered, [&](const PixelRect& r) { return !intersection(r, bounds).empty(); });
}

// Merges with the last rectangle if the union wastes little. Two of 10 by 10 side by side unite to
// 200 pixels, within 300, and merge; with a gap of 20 between them it is 400, and they stay apart.
// A full list grows its last rectangle regardless: too large a cover only costs joins, never the
// drawing order.
void Batcher::Open::cover(const PixelRect& bounds) {
    if (!covered.empty()) {
        const PixelRect both = united(covered.back(), bounds);
        const bool snug = area(both) <= (area(covered.back()) + area(bounds)) * 3 / 2;
        if (snug || covered.size() == rectangles_kept) {
            covered.back() = both;
            return;
        }
    }
    covered.push_back(bounds);
}

Batcher::Batcher() {
    _frame.vertices.reserve(frame_vertices_ahead);
    _frame.indices.reserve(frame_indices_ahead);
}

void Batcher::begin_frame(Vec2i size) {
    _frame.size = size;
    _frame.vertices.clear();
    _frame.indices.clear();
    _frame.passes.clear();
}

void Batcher::begin_pass(Pass pass) {
    _frame.passes.push_back(std::move(pass));
    _used = 0;
    _clear_depth = false;
}

void Batcher::end_pass() {
    for (size_t i = 0; i < _used; ++i) {
        Open& open = _open[i];
        open.batch.first_index = static_cast<std::uint32_t>(_frame.indices.size());
        open.batch.index_count = static_cast<std::uint32_t>(open.indices.size());
        _frame.indices.insert(_frame.indices.end(), open.indices.begin(), open.indices.end());
        _frame.passes.back().batches.push_back(open.batch);
    }
}

void Batcher::begin_piece(const DrawState& state, const PixelRect& bounds) {
    // A pending depth clear must come before this piece, so no earlier batch will do.
    _current = _clear_depth ? nullptr : joinable(state, bounds);
    if (_current == nullptr) _current = &open(state);
    _current->cover(bounds);
}

Vertex* Batcher::polygon(std::uint32_t corners) {
    const std::uint32_t counts[] = {corners};
    return polygons(counts, corners);
}

// `corners` must be the sum of `counts`. With 100 vertices present, counts of 4 and 3 give the
// triangles 100 101 102, 100 102 103 and 104 105 106.
Vertex* Batcher::polygons(std::span<const std::uint32_t> counts, std::uint32_t corners) {
    const auto first = static_cast<std::uint32_t>(_frame.vertices.size());
    std::vector<std::uint32_t>& indices = _current->indices;
    size_t triangles = 0;
    // Counts below 2 are raised first, or the unsigned subtraction would wrap.
    for (const std::uint32_t count : counts) triangles += std::max(count, 2U) - 2;
    size_t at = indices.size();
    indices.resize(at + 3 * triangles);
    std::uint32_t fan = first;
    for (const std::uint32_t count : counts) {
        // A fan from the polygon's first corner.
        for (std::uint32_t i = 2; i < count; ++i) {
            indices[at++] = fan;
            indices[at++] = fan + i - 1;
            indices[at++] = fan + i;
        }
        fan += count;
    }
    _frame.vertices.resize(first + corners);
    return _frame.vertices.data() + first;  // one past the end when the model shows no face
}

Batcher::Open* Batcher::joinable(const DrawState& state, const PixelRect& bounds) {
    for (size_t back = 1; back <= std::min(_used, batches_searched); ++back) {
        Open& candidate = _open[_used - back];
        // Tested before the overlap: joining a batch draws after what it already holds, so only
        // the batches passed over must be clear of the piece.
        if (candidate.batch.state == state) return &candidate;
        if (candidate.batch.clear_depth || candidate.overlaps(bounds)) break;
    }
    return nullptr;
}

Batcher::Open& Batcher::open(const DrawState& state) {
    // Growing may move the batches, so `_current` is set anew after this.
    if (_used == _open.size()) _open.emplace_back();
    Open& result = _open[_used++];
    // Takes the flag along, so one request clears the depth once.
    result.batch = {.state = state, .clear_depth = std::exchange(_clear_depth, false)};
    result.indices.clear();
    result.covered.clear();
    return result;
}

}  // namespace engine
