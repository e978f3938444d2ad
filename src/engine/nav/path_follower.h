#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Walks its object across the current NavGrid. It moves only when stepped, at full speed from the first
/// step, and searches again by itself when cells open or close on the way.
/// If the walker's own collider is on an obstacle layer, switch it off for the walk.
class PathFollower : public Component {
public:
    static void describe(Type<PathFollower>& type);

    static constexpr float seconds_per_tick = 0.0056f;

    float speed = 3;  ///< world units per second

    /// Puts the object there and forgets the path.
    void teleport(Vec3 position);

    Vec2 destination() const { return _destination; }
    /// Counts from the next search.
    void set_destination(Vec2 destination) { _destination = destination; }
    /// Answers at once, with a way to the destination or as near to it as one can get.
    void search_path();

    /// True at the end of the path, even one that stops short of the destination, and without a path.
    bool arrived() const { return _next == _path.size(); }

    /// Moves as far as `ticks` * seconds_per_tick allow.
    void step(float ticks);

protected:
    /// Moves the object, keeping its z. Called once by every step, with zero when there is no way to go.
    virtual void apply_step(Vec2 step);

private:
    Vec2 _destination;
    std::vector<Vec2> _path;
    size_t _next = 0;
    bool _under_way = false;
    std::uint64_t _grid_version = 0;
};

}  // namespace engine
