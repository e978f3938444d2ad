#pragma once

#include <array>

#include "engine/draw/drawable.h"
#include "run/floor/map.h"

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

private:
    /// A value for each corner of the cells, a margin around the grid included.
    static constexpr int margin = 10;
    static constexpr size_t columns = map::maxCx + 2 + 2 * margin, rows = map::maxCy + 2 + 2 * margin;
    template <class T>
    using lattice = std::array<std::array<T, rows>, columns>;

    /// The cell that has this corner at its bottom left.
    static Cell cellOf(size_t x, size_t y) {
        return {static_cast<int>(x) - margin, static_cast<int>(y) - margin};
    }
    static Vec2 cornerPos(size_t x, size_t y);
    lattice<float> thickness(const map& floor);
    lattice<Color> shades(const lattice<float>& thick) const;

    lattice<double> _coveredUntil{};  ///< real time, for each cell
};

}  // namespace murko
