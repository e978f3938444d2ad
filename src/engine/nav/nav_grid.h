#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/path_grid.h"
#include "engine/scene/component.h"

namespace engine {

/// The walkable ground of a scene, centred on its object. Every live collider on the obstacle layers blocks
/// the cells it comes near, and the grid keeps up by itself as they move, break or are switched off.
class NavGrid : public Component {
public:
    static void describe(Type<NavGrid>& type);

    /// The one enabled last; null when that is gone.
    static NavGrid* current();

    // A change to these, or to the object's position, counts from the next rescan().
    Vec2i cells{23, 41};
    float cell_size = 0.25f;
    float clearance = 0.1f;  ///< a walker's radius; less than half a cell
    LayerMask obstacles;

    void rescan();

    /// See PathGrid::find_path.
    std::vector<Vec2> find_path(Vec2 from, Vec2 to);
    /// Changes whenever a cell opens or closes.
    std::uint64_t version();
    /// Whether a cell of the grid is blocked now; every cell beyond its edge is.
    bool blocked(Vec2i cell);

private:
    void on_enable() override;
    void keep_up();

    PathGrid _grid;
    bool _scanned = false;
    std::uint64_t _scanned_revision = 0;
    std::uint64_t _version = 0;
};

}  // namespace engine
