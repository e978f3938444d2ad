/*
 * Builds outlines in pixels, turns them into distance fields and checks single pixels: about 127.5
 * on an edge, more in ink, less outside.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

void add_square(std::vector<Segment>& outline, std::initializer_list<Vec2> pixels) {
    // Starting from the last corner makes the first segment the one that closes the outline.
    Vec2 from = *(pixels.end() - 1);
    for (const Vec2 to : pixels) {
        outline.push_back({from / DistanceField::pixels_per_em, to / DistanceField::pixels_per_em});
        from = to;
    }
}

TEST(DistanceField, RisesIntoTheInkAndFallsIntoHoles) {
    std::vector<Segment> frame;
    add_square(frame, {{0, 0}, {24, 0}, {24, 24}, {0, 24}});
    // Wound against the outer square, which makes it a hole.
    add_square(frame, {{6, 6}, {6, 18}, {18, 18}, {18, 6}});
    const DistanceField field = make_distance_field(frame);
    ASSERT_EQ(field.origin, (Vec2i{-9, -9}));

    // Along the middle row; a pixel of distance is worth 14.2.
    const struct {
        int x, value;
    } cases[] = {{-9, 7}, {-1, 120}, {0, 135}, {2, 163}, {6, 120}, {11, 50}, {23, 135}, {24, 120}};
    for (const auto& c : cases) EXPECT_NEAR(field.pixels[21 * field.width + c.x + 9], c.value, 1) << c.x;
}

TEST(DistanceField, OverlappingStrokesLeaveNoSeam) {
    std::vector<Segment> tee;
    add_square(tee, {{0, 0}, {12, 0}, {12, 40}, {0, 40}});
    add_square(tee, {{6, 14}, {40, 14}, {40, 26}, {6, 26}});
    const DistanceField field = make_distance_field(tee);
    // Row 29 is y = 20, 5.5 pixels below the bar's top: 127.5 + 5.5 * 14.2 is about 205.
    for (int x = 5; x < 20; ++x) EXPECT_GE(field.pixels[29 * field.width + x + 9], 204) << x;
}

}  // namespace
}  // namespace engine::text
