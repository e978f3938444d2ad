/*
 * Builds one box twice for a table of sizes and frames, from its four corners through set_polygon
 * and directly through set_box, and requires the two shapes to compare equal. The table goes
 * through frames that are shifted, stretched, mirrored, turned, flat, tiny or far away.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A box's shortcut for an unturned frame must give the very polygon that its four corners give, or the
// floors' casts and paths would drift from what they were.
TEST(ShapeBox, IsThePolygonOfItsCornersToTheBit) {
    const struct {
        const char* what;
        Vec2 half;
        Mat4 frame;
    } cases[] = {
        {"a wall at the origin", {0.125f, 0.125f}, {}},
        {"a wall off the origin", {0.125f, 0.125f}, Mat4::from_pose({1.375f, -3.875f, 0}, {}, Vec3::all(1))},
        {"stretched, at a point that rounds",
         {2, 9.125f},
         Mat4::from_pose({-0.1f, 7.3f, -0.15f}, {}, {1.7f, 0.3f, 2})},
        {"under a parent's frame",
         {0.3f, 0.05f},
         Mat4::from_pose({0.7f, 0.2f, 0}, {}, {0.5f, 0.5f, 1}) *
             Mat4::from_pose({0.1f, -0.4f, 0}, {}, Vec3::all(1))},
        {"mirrored", {0.125f, 0.25f}, Mat4::from_pose({1, 2, 0}, {}, {-1, 1, 1})},
        {"mirrored both ways", {0.125f, 0.25f}, Mat4::from_pose({1, 2, 0}, {}, {-1, -1, 1})},
        {"measured inside out", {-0.125f, -0.25f}, Mat4::from_pose({1, 2, 0}, {}, Vec3::all(1))},
        {"turned", {0.125f, 0.25f}, Mat4::from_pose({1, 2, 0}, Quat::about_z(30), Vec3::all(1))},
        {"turned half round", {0.125f, 0.25f}, Mat4::from_pose({1, 2, 0}, Quat::about_z(180), Vec3::all(1))},
        {"stood up as a monster is",
         {0.2f, 0.1f},
         Mat4::from_pose({0.5f, 0.5f, 0}, Quat::from_euler({90, -180, 0}), Vec3::all(1))},
        {"flat", {0, 0.25f}, Mat4::from_pose({1, 2, 0}, {}, Vec3::all(1))},
        {"too small to tell from a point", {1e-6f, 1e-6f}, {}},
        {"far beyond the floor", {0.125f, 0.125f}, Mat4::from_pose({1e8f, 3, 0}, {}, Vec3::all(1))},
    };
    for (const auto& c : cases) {
        // The corners run counter-clockwise from the lower left when both halves are positive.
        // With {-0.125, -0.25} the same formulas start at (0.125, 0.25), the opposite corner, and
        // still run counter-clockwise, so set_box has to match that start as well.
        const Vec2 corners[] = {-c.half, {c.half.x, -c.half.y}, c.half, {-c.half.x, c.half.y}};
        Shape polygon, box;
        polygon.set_polygon(corners, c.frame);
        box.set_box(c.half, c.frame);
        // Compared with == and without a tolerance, so a difference in rounding between the two
        // ways fails too.
        EXPECT_TRUE(box == polygon) << c.what;
    }
}

}  // namespace
}  // namespace engine
