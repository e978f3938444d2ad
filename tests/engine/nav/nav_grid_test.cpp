/*
 * Fills a NavGrid with random and hand-placed colliders and compares each of its cells with a
 * physics query at the same spot. The scene is put together as YAML text and spawned in one go, so
 * the grid meets its obstacles as it would in a loaded scene. The query is the slow but plain
 * definition of a blocked cell.
 */
#include "engine/nav/nav_grid.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class NavGridTest : public test::EngineTest {};

// A cell is blocked exactly when a live collider on the obstacle layers comes within the clearance of its
// centre: walls side by side and on top of each other, turned boxes, monsters, the floor's frame.
TEST_F(NavGridTest, BlocksTheCellsThatObstaclesComeNear) {
    Random random(4);
    std::string yaml = "NavGrid: {cells: [23, 41], obstacles: [10, 16]}\nchildren:\n";
    const auto add = [&](const std::string& line) {
        // The text grows with each line, so its length makes a key that no other child has.
        yaml += "  c" + std::to_string(yaml.size()) + ": " + line + "\n";
    };
    const auto at = [](float x, float y) {
        return "position: [" + std::to_string(x) + ", " + std::to_string(y) + "]";
    };
    for (int i = 0; i < 120; ++i) {
        // Steps of 0.25 match the box size, so neighbours share an edge exactly and some boxes
        // fall on the same place.
        const float x = static_cast<float>(random.integer(-11, 12)) * 0.25f;
        const float y = static_cast<float>(random.integer(-20, 21)) * 0.25f;
        add("{layer: 10, " + at(x, y) + ", BoxCollider: {size: 0.25}}");
    }
    for (int i = 0; i < 12; ++i) {
        const Vec2 p = random.in_unit_circle() * 4;
        add("{layer: 10, " + at(p.x, p.y) + ", rotation: [0, 0, " + std::to_string(random.real(0, 90)) +
            "], BoxCollider: {size: [0.6, 0.2]}}");
        add("{layer: 16, " + at(p.y, p.x) + ", CircleCollider: {radius: 0.15}}");
        // Layer 11 is not among the obstacles, so these discs must leave the cells under them
        // free.
        add("{layer: 11, " + at(p.x * 0.5f, p.y) + ", CircleCollider: {radius: 0.3}}");
    }
    // The frame's inner edges lie at x = 2.875 and -2.8 and at y = 5.1 and -5.09, slightly
    // different on each side.
    add("{layer: 10, position: [4.875, 0], BoxCollider: {size: [4, 18.25]}}");
    add("{layer: 10, position: [-4.8, 0], BoxCollider: {size: [4, 18.25]}}");
    add("{layer: 10, position: [0, 7.1], BoxCollider: {size: [13.75, 4]}}");
    // Reaching a cell's centre by a hair.
    add("{layer: 10, position: [4.84, 2], BoxCollider: {size: [4, 3]}}");
    add("{layer: 10, position: [0, -7.09], BoxCollider: {size: [13.75, 4]}}");
    add("{layer: 10, position: [-0.41, -3.3], BoxCollider: {size: [0.5, 0.4]}}");
    add("{layer: 16, active: false, position: [0.1, 0.1], CircleCollider: {radius: 1}}");
    NavGrid& grid = *spawn(yaml).get<NavGrid>();

    // Serves only to find the centres of the cells; nothing is blocked in it.
    const PathGrid cells(grid.cells, {}, grid.cell_size, grid.clearance);
    int blocked = 0;
    for (int y = 0; y < grid.cells.y; ++y) {
        for (int x = 0; x < grid.cells.x; ++x) {
            const bool near =
                !physics().overlap_circle(cells.center_of({x, y}), grid.clearance, grid.obstacles).empty();
            EXPECT_EQ(grid.blocked({x, y}), near) << "cell " << x << ", " << y;
            blocked += near ? 1 : 0;
        }
    }
    // Of 943 cells a fair share must be blocked and a fair share free, or the comparison would
    // prove little.
    EXPECT_GT(blocked, 150);
    EXPECT_LT(blocked, 500);
}

}  // namespace
}  // namespace engine
