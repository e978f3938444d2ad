/*
 * Searches paths on small hand-drawn grids and on a large random one, and checks the corner points
 * returned. Blocks are set first and find_path is called afterwards; the path leaves out the start
 * and ends at the target or as near to it as can be reached.
 */
#include "engine/nav/path_grid.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Cell (x, y) is centred on the point (x, y); the first row given is y = 0.
PathGrid grid_of(const std::vector<std::string>& rows) {
    const Vec2i size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    // The centre is half of size minus one: 5 by 6 cells give (2, 2.5), which puts cell (0, 0) on
    // the point (0, 0).
    PathGrid grid(size, to_vec2(size - Vec2i{1, 1}) / 2, 1, 0.4f);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (rows[y][x] == '#') grid.block({x, y});
    return grid;
}

TEST(PathGrid, CrossesOpenGroundInOneLine) {
    EXPECT_THAT(grid_of({"......", "......", "......"}).find_path({0, 0}, {4.25f, 1.75f}),
                ElementsAre(Vec2{4.25f, 1.75f}));
}

// The wall fills rows 1 to 4. From row 2 the way by row 0 is shorter, from row 3 the way by row 5.
TEST(PathGrid, TakesTheShorterWayRoundAWall) {
    PathGrid grid = grid_of({".....", "..#..", "..#..", "..#..", "..#..", "....."});
    EXPECT_THAT(grid.find_path({1, 2}, {3, 2}), ElementsAre(Vec2{1, 0}, Vec2{3, 0}, Vec2{3, 2}));
    EXPECT_THAT(grid.find_path({1, 3}, {3, 3}), ElementsAre(Vec2{1, 5}, Vec2{3, 5}, Vec2{3, 3}));
}

// A block at column 3 begins at x = 2.5, and the clearance of 0.4 leaves 2.1. The grid's own edge
// at -0.5 likewise gives -0.1. Two blocks that touch at a corner let nothing through.
TEST(PathGrid, EndsAtTheNearestReachablePoint) {
    PathGrid grid = grid_of({"...#.", "...#.", "..#.."});
    const struct {
        const char* what;
        Vec2 target, end;
    } cases[] = {{"behind a diagonal gap", {4, 1}, {2.1f, 1}},
                 {"in a block", {3, 0}, {2.1f, 0}},
                 {"off the grid", {-50, 1.25f}, {-0.1f, 1.25f}}};
    for (const auto& c : cases) {
        const auto path = grid.find_path({0, 0}, c.target);
        ASSERT_FALSE(path.empty()) << c.what;
        EXPECT_LT(distance(path.back(), c.end), 0.01f) << c.what << path.back();
    }
}

// A blocked start may step out to a free neighbour, but a target inside the same block gives no
// path.
TEST(PathGrid, LeavesABlockedStartUnlessWalledIn) {
    EXPECT_THAT(grid_of({"#.."}).find_path({0, 0}, {2, 0}), testing::Contains(Vec2{2, 0}));
    EXPECT_THAT(grid_of({"#.."}).find_path({0, 0}, {0.1f, 0}), IsEmpty());
    EXPECT_THAT(grid_of({"##."}).find_path({0, 0}, {2, 0}), IsEmpty());
}

TEST(PathGrid, KeepsClearOfEveryBlock) {
    Random random(3);
    PathGrid grid({23, 41}, {}, 0.25f, 0.1f);
    for (int i = 0; i < 250; ++i) grid.block({random.integer(0, 23), random.integer(0, 41)});
    for (int i = 0; i < 200; ++i) {
        Vec2 at = grid.center_of({random.integer(0, 23), random.integer(0, 41)});
        if (grid.blocked(grid.cell_at(at))) continue;
        for (const Vec2 next : grid.find_path(at, random.in_unit_circle() * 4)) {
            // Samples the leg at 51 or so points and tests the corners of a square around each.
            // The 0.099 stays just under the clearance of 0.1, so that a path touching its limit
            // passes.
            for (float t = 0; t <= 1; t += 0.02f)
                for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
                    ASSERT_FALSE(grid.blocked(grid.cell_at(lerp(at, next, t) + side * 0.099f))) << at << next;
            at = next;
        }
    }
}

}  // namespace
}  // namespace engine
