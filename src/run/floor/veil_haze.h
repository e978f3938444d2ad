#pragma once

#include <array>

#include "engine/draw/drawable.h"
#include "run/floor/map.h"

namespace engine {
struct View;
}

namespace murko {

/// Makes the fog's squares read as darkness: it feathers their edge, lets them dissolve when they are
/// revealed, and drifts wisps through them. Purely a look.
class veil_haze final : public engine::Drawable {
public:
    static void describe(Type<veil_haze>& type);

    Color color;            ///< that of the fog's sprites
    Color wisp;             ///< where the drifting murk is lightest
    float fadeTime = 0.5f;  ///< seconds
    float fringe = 0.25f;   ///< how dark it is one cell out from the fog's edge

    void draw(engine::DrawList& list) override;

    /// It draws a quad over each cell of the floor and of a margin of cells around it.
    static constexpr int margin = 10;
    static constexpr size_t columns = map::maxCx + 2 + 2 * margin, rows = map::maxCy + 2 + 2 * margin;
    /// Of the lattice of those cells' corners, in the world: column `x` and row `y` of it.
    static Vec2 cornerPos(size_t x, size_t y);

    /// Rows of cells from `begin` up to `end`, excluded.
    struct row_span {
        size_t begin = 0, end = 0;
        bool empty() const { return begin >= end; }
    };
    /// For each column of cells, those that may show.
    using sight = std::array<row_span, columns - 1>;
    /// May leave out cells that the draw list would cull for lying off the screen, never one that it would
    /// keep: their corners are not worked out.
    static sight inSight(const engine::View& view);

private:
    /// A value for each corner of the cells.
    template <class T>
    using lattice = std::array<std::array<T, rows>, columns>;
    /// The same for each cell of the floor, without the margin.
    template <class T>
    using floor_cells = std::array<std::array<T, map::maxCy + 1>, map::maxCx + 1>;
    /// Corners or cells from `x` up to `x_end` and from `y` up to `y_end`, the ends excluded.
    struct area {
        size_t x = 0, x_end = 0, y = 0, y_end = 0;
    };
    struct look;

    /// The cell that has this corner at its bottom left.
    static Cell cellOf(size_t x, size_t y) {
        return {static_cast<int>(x) - margin, static_cast<int>(y) - margin};
    }
    floor_cells<bool> noteCover(const map& floor, double now);
    /// The thickness of the fog at `corners`.
    void thickness(double now, area corners, look& out) const;
    /// The shade at the corners of the cells in sight.
    void shades(const sight& seen, area cells, look& out) const;

    floor_cells<double> _coveredUntil{};  ///< real time
};

}  // namespace murko
