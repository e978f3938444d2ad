#pragma once

#include "run/floor/map.h"

namespace murko {

inline constexpr Cell near4Offsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
inline constexpr Cell diagonal4Offsets[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

/// Calls `visit` with each cell at one of `offsets` from `cell` that lies inside the grid, in the offsets'
/// order, without making a list of them: the floor's scans and its fog ask this of most cells.
template <size_t N, class Visit>
void eachNeighbour(Cell cell, const Cell (&offsets)[N], Visit visit) {
    for (const Cell offset : offsets) {
        const Cell side = cell + offset;
        if (map::inGrid(side)) visit(side);
    }
}

}  // namespace murko
