/*
 * Bakes small YAML shape descriptions and checks the faces, bounds and error messages that come
 * out. The text goes through bake into a shared Geometry, whose points and faces are read back and
 * compared with volumes and boxes worked out by hand, or with a second bake of the same text.
 */
#include "engine/draw/geometry.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/content/resources.h"
#include "engine/draw/primitive.h"

namespace engine {
namespace {

std::shared_ptr<const Geometry> bake(const char* yaml) {
    return Geometry::parse(parse_yaml(yaml, "model.yaml"));
}

/// By the divergence theorem, so a hole or a face that looks inward makes it wrong.
float volume_of(const Geometry& geometry) {
    float volume = 0;
    for (const Geometry::Face& face : geometry.faces()) {
        Facet corners;
        for (unsigned i = 0; i < face.count; ++i)
            corners.push_back(geometry.points()[face.first + i].position);
        // The area normal is twice as long as the face's area, hence the halving. Taking its
        // length drops the direction, so the sign comes from face.offset. A cube of side 2 about
        // the origin gives six times 4 * 1 / 3, which is 8.
        volume += length(area_normal(corners)) / 2 * face.offset / 3;
    }
    return volume;
}

// The volumes follow from plain formulas: mirroring in x and z makes four unit boxes, a box
// tapered to 0 is a pyramid of 1 * 3 / 3, and the L-shaped outline has area 3, times depth 2.
TEST(Geometry, EveryKindIsClosedAndFacesOutward) {
    const struct {
        const char* yaml;
        float volume;
    } cases[] = {
        {"{box: [1, 2, 3], at: [5, 6, 7], rot: [10, 20, 30]}", 6},
        {"{box: 2, bevel: 1}", 1.333f},
        {"{box: 1, at: [2, 1, 3], mirror: xz}", 4},
        {"{box: 1, at: [2, 0, 0], around: 3, copies: 2, step: [0, 2, 0]}", 6},
        {"{box: [1, 3], taper: 0}", 1},
        {"{box: 1, bend: [2, 0]}", 1},
        {"{wedge: [1, 2, 3]}", 3},
        {"{cylinder: [2, 1], sides: 64}", 3.14f},
        {"{cone: [1, 3], sides: 4}", 1},
        {"{sphere: 1, sides: 64}", 0.524f},
        {"{dome: [1, 0.5], sides: 64}", 0.262f},
        {"{capsule: [1, 2], sides: 64}", 1.309f},
        {"{ring: [2, 1, 0.5], sides: 64}", 2.356f},
        {"{ring: [2, 1, 0.5], sides: 64, arc: 180, at: 3}", 1.178f},
        {"{lathe: [[0, 3], [0.5, 0]], sides: 4}", 1},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, at: 1}", 6},
    };
    for (const auto& c : cases) EXPECT_NEAR(volume_of(*bake(c.yaml)), c.volume, 0.01f) << c.yaml;
}

// With both ends given, their distance replaces the height: a box of 2 from z = 1 to z = 6 is 5
// long.
TEST(Geometry, ShapesArePlacedByCentreBaseOrBothEnds) {
    const struct {
        const char* yaml;
        Vec3 min, max;
    } cases[] = {
        {"{box: [2, 4], at: [0, 1, 0]}", {-1, -1, -1}, {1, 3, 1}},
        {"{box: [2, 4], from: 0, rot: [0, 0, -90]}", {0, -1, -1}, {4, 1, 1}},
        {"{box: 2, from: [0, 0, 1], to: [0, 0, 6]}", {-1, -1, 1}, {1, 1, 6}},
        {"{box: 2, from: 0, to: [0, -3, 0]}", {-1, -3, -1}, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_LT(distance(bake(c.yaml)->min(), c.min) + distance(bake(c.yaml)->max(), c.max), 1e-3f)
            << c.yaml;
    }
}

TEST(Geometry, BakedAShapeAtATimeItIsTheSameAsBakedAtOnce) {
    const char* yaml =
        "[{box: 1, color: [1, 0, 0, 0.5]}, {sphere: 1, sides: 8, at: [0, 2, 0]}, "
        "{box: 1, at: [2, 0, 0], mirror: x, color: [0, 1, 0]}]";
    const auto whole = bake(yaml);
    const auto stepped = bake(yaml), halted = bake(yaml);
    const auto past = std::chrono::steady_clock::time_point::min();
    // The deadline has already passed, yet each call still bakes one shape, so three shapes need
    // three calls.
    EXPECT_FALSE(stepped->bake_until(past));
    EXPECT_FALSE(stepped->bake_until(past));
    EXPECT_TRUE(stepped->bake_until(past)) << "one shape a call";
    EXPECT_FALSE(halted->bake_until(past));  // the rest by the drawing that looks at it
    // For halted, the first points() below has to bake the two shapes that are left.
    for (const auto& baked : {stepped, halted}) {
        ASSERT_EQ(baked->points().size(), whole->points().size());
        ASSERT_EQ(baked->faces().size(), whole->faces().size());
        for (std::size_t i = 0; i < whole->points().size(); ++i)
            EXPECT_EQ(baked->points()[i].position, whole->points()[i].position);
        for (std::size_t i = 0; i < whole->faces().size(); ++i)
            EXPECT_EQ(baked->faces()[i].first, whole->faces()[i].first);
        EXPECT_EQ(baked->has_translucent_faces(), whole->has_translucent_faces());
        EXPECT_EQ(baked->max(), whole->max());
    }
}

TEST(Geometry, MistakesNameTheirLine) {
    for (const char* yaml : {"\n{box: 1, colour: 1}", "\n{cube: 1}", "\n{box: -1}", "\n{sphere: 1, sides: 2}",
                             "\n{box: 1, to: 1}", "\n{extrude: [[0, 0], [1, 1]]}", "\n{box: 1, depth: 1}"}) {
        EXPECT_THAT([&] { bake(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("model.yaml:2")))
            << yaml;
    }
}

}  // namespace
}  // namespace engine
