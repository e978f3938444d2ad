/*
 * Walks an object along the points of a path found on the current NavGrid. Each step first
 * searches again if the grid's version has changed, then covers its distance and hands the whole
 * move to `apply_step`.
 */
#include "engine/nav/path_follower.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/nav/nav_grid.h"

namespace engine {

void PathFollower::describe(Type<PathFollower>& type) { type.field("speed", &PathFollower::speed); }
ENGINE_COMPONENT(PathFollower);

void PathFollower::teleport(Vec3 position) {
    object().set_position(position);
    _path.clear();
    _next = 0;
    _under_way = false;
}

void PathFollower::search_path() {
    NavGrid* grid = NavGrid::current();
    if (!grid) return log_error("there is no NavGrid for " + object().path() + " to walk on");
    _path = grid->find_path(position().xy(), _destination);
    _next = 0;
    _under_way = true;
    _grid_version = grid->version();
}

void PathFollower::step(float ticks) {
    NavGrid* grid = NavGrid::current();
    // `_under_way` outlasts arrival, so a walker that stopped short sets off again when the grid
    // changes.
    if (_under_way && grid && grid->version() != _grid_version) search_path();

    const Vec2 start = position().xy();
    Vec2 at = start;
    // At speed 3, 10 ticks allow 0.168 units: a leg of 0.1 is finished and 0.068 goes into the
    // next.
    for (float left = speed * ticks * seconds_per_tick; left > 0 && !arrived();) {
        const float leg = distance(at, _path[_next]);
        at = leg <= left ? _path[_next++] : lerp(at, _path[_next], left / leg);
        left -= leg;
    }
    apply_step(at - start);
}

void PathFollower::apply_step(Vec2 step) {
    if (step != Vec2{}) object().set_position(position() + Vec3(step));
}

}  // namespace engine
