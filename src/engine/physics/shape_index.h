#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Collider;

/// The cells of the index that an area lies in, before they wrap around.
struct CellSpan {
    Vec2i first;
    int columns = 0, rows = 0;
};

/// What the index knows about one collider. The collider owns it and it must not move while it is listed.
struct Body {
    Shape shape;
    int layer = 0;
    std::uint64_t serial = 0;  ///< unique; settles the order of results
    Collider* collider = nullptr;
    mutable std::uint64_t last_visit = 0;
    /// Given by the index that lists it, `unlisted` while none does; a body is in one index at a time.
    mutable std::uint32_t slot = unlisted;
    mutable CellSpan cells;  ///< where the index that lists it put it
    static constexpr std::uint32_t unlisted = ~std::uint32_t{0};
};

/// The broad phase: a uniform grid that wraps around, so that it serves any position.
class ShapeIndex {
public:
    struct Hit : Shape::Contact {
        const Body* body = nullptr;
    };

    ShapeIndex();

    /// A body's shape and layer must not change between its insert and its erase. Once erased, it may
    /// change or go: no query meets it again.
    void insert(std::span<const Body* const> bodies);
    void insert(const Body& body) {
        const Body* const one[] = {&body};
        insert(one);
    }
    void erase(const Body& body);

    /// Calls `visitor(body)` once for each body whose bounds touch `area`. It must not query in turn.
    template <class Visitor>
    void visit(const Bounds& area, LayerMask layers, Visitor visitor) {
        settle();
        const std::uint64_t visit = ++_visits;
        for_each_entry(area, layers, [&](const Body& body) {
            if (body.last_visit == visit) return;
            body.last_visit = visit;
            visitor(body);
        });
    }

    /// The first body that a circle meets along `direction`, a unit vector or zero.
    std::optional<Hit> sweep(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers);

private:
    static constexpr int side = 32;  ///< cells; a power of two
    static constexpr float cell_size = 0.5f;

    struct Entry {
        Bounds bounds;
        unsigned layer_bit;
        std::uint32_t slot;
        const Body* body;
    };

    static int cell_of(float coordinate);

    void settle() {
        if (!_erased_slots.empty()) take_out_erased();
    }
    /// A pass over each cell that they left, whatever their number.
    void take_out_erased();

    using Span = CellSpan;
    static Span span_of(const Bounds& area) {
        const Vec2i first{cell_of(area.min.x), cell_of(area.min.y)};
        return {first, clamp(cell_of(area.max.x) - first.x + 1, 0, side),
                clamp(cell_of(area.max.y) - first.y + 1, 0, side)};
    }
    template <class Visitor>
    static void for_each_cell(const Span& span, Visitor visitor) {
        for (int y = span.first.y; y < span.first.y + span.rows; ++y)
            for (int x = span.first.x; x < span.first.x + span.columns; ++x)
                visitor((y & (side - 1)) * side + (x & (side - 1)));
    }
    template <class Visitor>
    static void for_each_cell(const Bounds& area, Visitor visitor) {
        for_each_cell(span_of(area), visitor);
    }

    /// Meets a body once for each cell it lies in.
    template <class Visitor>
    void for_each_entry(const Bounds& area, LayerMask layers, Visitor visitor) const {
        for_each_cell(area, [&](int cell) {
            for (const Entry& entry : _cells[cell])
                if ((entry.layer_bit & layers.bits) != 0 && entry.bounds.touches(area)) visitor(*entry.body);
        });
    }

    bool smooth_seam(Hit& hit, Vec2 direction, LayerMask layers) const;

    std::vector<std::vector<Entry>> _cells;
    std::vector<std::uint32_t> _coming;  ///< by cell, while bodies are inserted; zero between
    std::vector<std::uint8_t> _erased;   ///< by slot, until settled
    std::vector<std::uint32_t> _free_slots, _erased_slots;
    std::vector<int> _unsettled_cells;  ///< each once
    struct Leaving {
        std::uint32_t count = 0;  ///< of the bodies erased from the cell, until settled
        std::uint32_t slot = 0;   ///< the last of them
    };
    std::vector<Leaving> _leaving;  ///< by cell
    mutable std::uint64_t _visits = 0;
};

}  // namespace engine
