/*
 * Checks the index that physics queries rest on: sweeps of a circle or ray, visits to an area, and
 * inserting and erasing bodies. Expected values come from hand-worked cases, from measuring the
 * distance to each body directly, or from a second index filled in another way. Bodies belong to
 * the tests and the index refers to them in place, so they live in deques, whose elements stay put
 * as more are added.
 */
#include "engine/physics/shape_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr float ball = 0.045f;

class Sweeps : public testing::Test {
protected:
    const Body& add(Shape shape) {
        // The serial is the body's place in the deque, read before the body is added.
        bodies.push_back({std::move(shape), 0, bodies.size()});
        index.insert(bodies.back());
        return bodies.back();
    }
    // Blocks are 0.25 wide on a grid of 0.25, so neighbours share their edge. These numbers are
    // exact in binary, which leaves no gap or overlap at the seam.
    const Body& add_block(int column, int row) {
        const Vec2 c = to_vec2({column, row}) * 0.25f;
        const float h = 0.125f;
        const Vec2 corners[] = {c + Vec2{-h, -h}, c + Vec2{h, -h}, c + Vec2{h, h}, c + Vec2{-h, h}};
        return add(Shape::polygon(corners));
    }
    std::optional<ShapeIndex::Hit> sweep(Vec2 origin, float radius, Vec2 direction, float length) {
        // The direction is normalised here, so cases may give it at any length and distances still
        // come out in units of the plane.
        return index.sweep(origin, radius, normalized(direction), length, LayerMask::all());
    }

    std::deque<Body> bodies;
    ShapeIndex index;
};

// The side is met at -0.125 - 0.05, so after 0.825. For the corner, the centre passes 0.03 above
// it and touches when it is 0.04 before it, a 3-4-5 triangle with the radius 0.05 that gives
// 0.835. The circle case works the same way with 0.25, 0.15 and 0.2. A start with its centre
// inside a shape is hit at once, with the normal against the motion.
TEST_F(Sweeps, ReportDistancePointAndNormal) {
    add_block(0, 0);
    add(Shape::circle({3, 0}, 0.2f));
    // Given clockwise, unlike the blocks, yet its normals must still point outwards.
    const Vec2 clockwise[] = {{6, 0}, {6, 4}, {9, 0}};
    add(Shape::polygon(clockwise));
    const struct {
        const char* what;
        Vec2 origin;
        float radius;
        Vec2 direction;
        float distance;
        Vec2 point, normal;
    } cases[] = {
        {"side", {-1, 0.1f}, 0.05f, {1, 0}, 0.825f, {-0.125f, 0.1f}, {-1, 0}},
        {"corner", {-1, 0.155f}, 0.05f, {1, 0}, 0.835f, {-0.125f, 0.125f}, {-0.8f, 0.6f}},
        {"circle", {1, 0.15f}, 0.05f, {1, 0}, 1.8f, {2.84f, 0.12f}, {-0.8f, 0.6f}},
        {"ray at a slope", {12, 2}, 0, {-1, 0}, 4.5f, {7.5f, 2}, {0.8f, 0.6f}},
        {"overlapping, moving in", {0, 0.15f}, 0.05f, {1, -0.1f}, 0, {0, 0.125f}, {0, 1}},
        {"centre inside, moving out", {0, 0.12f}, 0.05f, {0, 1}, 0, {0, 0.12f}, {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = sweep(c.origin, c.radius, c.direction, 7);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
        EXPECT_LT(distance(hit->point, c.point), 1e-5f) << hit->point;
        EXPECT_LT(distance(hit->normal, c.normal), 1e-4f) << hit->normal;
    }
}

// The first sweep starts overlapping but moves away, which is no hit as its centre is outside. The
// second passes 0.001 above the block, and the third stops at 0.82 where 0.825 is needed. A start
// that is not a number finds nothing, and an endless length is allowed.
TEST_F(Sweeps, MissWhatTheyLeavePassOrDoNotReach) {
    add_block(0, 0);
    EXPECT_FALSE(sweep({0, 0.15f}, 0.05f, {1, 0.1f}, 1));
    EXPECT_FALSE(sweep({-1, 0.176f}, 0.05f, {1, 0}, 2));
    EXPECT_FALSE(sweep({-1, 0}, 0.05f, {1, 0}, 0.82f));
    EXPECT_FALSE(sweep({16, 0}, 0, {}, 0)) << "the index wraps around here";
    EXPECT_FALSE(sweep({NAN, 0}, 0.05f, {1, 0}, 1));
    EXPECT_TRUE(sweep({-40, 0}, 0, {1, 0}, INFINITY));
}

TEST_F(Sweeps, AFlatWallHasNoSeams) {
    // 61 blocks reach 7.625 to either side. A start within 1 of the middle and a sweep of 5 cannot
    // get past the ends.
    for (int column = -30; column <= 30; ++column) add_block(column, 0);
    Random random(1);
    for (int i = 0; i < 20000; ++i) {
        // Half of them start overlapping the wall, and half of them run almost along it.
        const Vec2 origin{random.real(-1, 1), 0.125f + random.real(0.001f, 2 * ball)};
        const Vec2 direction{random.real(-1, 1), random.real(-1, 1) * (i % 2 == 0 ? 1 : 0.02f)};
        const auto hit = sweep(origin, ball, direction, 5);
        if (direction.y > 0) ASSERT_FALSE(hit) << origin << direction;
        // Between -0.02 and 0 the sweep may run out before it comes down to the wall, so there a
        // hit is neither required nor refused. A steeper one sinks about 0.1 or more over its
        // length, and the gap to close is at most 0.045.
        if (direction.y < -0.02f) ASSERT_TRUE(hit) << origin << direction;
        // Compared exactly: a normal tilted even slightly would come from the corner at a seam.
        if (hit) ASSERT_EQ(hit->normal, (Vec2{0, 1})) << origin << direction;
    }
}

TEST_F(Sweeps, ARayAimedExactlyAtASeamMeetsTheWall) {
    for (int i = -2; i <= 2; ++i) add_block(i, 0);
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        for (const float above : {-1.0f, 1.0f}) {
            const Vec2 direction{side, -above};
            // Starts half a direction back from the point where blocks 0 and 1 meet. With side 0
            // the ray runs straight along their shared edge and could slip between them if each
            // block left that edge to the other.
            const auto hit = sweep(Vec2{0.125f, 0.125f * above} - direction * 0.5f, 0, direction, 2);
            ASSERT_TRUE(hit) << direction;
            EXPECT_EQ(hit->normal, (Vec2{0, above})) << direction;
        }
    }
}

TEST_F(Sweeps, AreExactInAClutteredRoom) {
    Random random(2);
    for (int i = 0; i < 150; ++i) add_block(random.integer(-11, 12), random.integer(-20, 21));
    for (int i = 0; i < 30; ++i) add(Shape::circle(random.in_unit_circle() * 3, 0.1f));
    // How far the ball is from touching the nearest body, found by asking each body without the
    // index; negative means overlap.
    const auto gap = [&](Vec2 point) {
        float least = INFINITY;
        for (const Body& body : bodies) least = std::min(least, body.shape.separation(point).distance);
        return least - ball;
    };
    for (int i = 0; i < 200; ++i) {
        const Vec2 origin = random.in_unit_circle() * 3, direction = rotated({1, 0}, random.real(0, 360));
        // Starts that already touch something follow other rules, checked above.
        if (gap(origin) <= 0) continue;
        const auto hit = sweep(origin, ball, direction, 3);
        const float travel = hit ? hit->distance : 3;
        // At the reported distance the ball just touches, and at the samples before it nothing is
        // overlapped. A sweep without a hit has to be free over its full 3.
        if (hit) ASSERT_NEAR(gap(origin + direction * travel), 0, 1e-5f);
        for (float s = 0; s < travel; s += 0.04f) ASSERT_GT(gap(origin + direction * s), -1e-5f);
    }
}

// The floor's bodies go in all at once; the cells must hold them as if they had come one by one.
TEST(ShapeIndexInsert, ManyAtOnceAsOneByOne) {
    // Each index gets bodies of its own, as a body remembers the last query that met it.
    const auto make_bodies = [] {
        std::deque<Body> bodies;
        // 40 wide and very flat, so it has to be found far from its centre and next to many small
        // bodies.
        const Vec2 wall[] = {{-20, 1}, {20, 1}, {20, 1.5f}, {-20, 1.5f}};
        bodies.push_back({Shape::polygon(wall), 0, 0});
        for (std::uint64_t i = 1; i <= 80; ++i)
            bodies.push_back(
                {Shape::circle({static_cast<float>(i) * 0.3f - 12, static_cast<float>(i % 7) * 0.4f}, 0.3f),
                 static_cast<int>(i % 3), i});
        return bodies;
    };
    const std::deque<Body> first = make_bodies(), second = make_bodies();
    ShapeIndex one_by_one, at_once;
    one_by_one.insert(first[5]);
    // One body goes in beforehand, so the batch meets an index that is not empty.
    at_once.insert(second[5]);
    std::vector<const Body*> rest;
    for (size_t i = 0; i < first.size(); ++i) {
        if (i == 5) continue;
        one_by_one.insert(first[i]);
        rest.push_back(&second[i]);
    }
    at_once.insert(rest);
    // Taking one body out and putting it back must change the order of visits in the same way in
    // both.
    one_by_one.erase(first[9]);
    one_by_one.insert(first[9]);
    at_once.erase(second[9]);
    at_once.insert(second[9]);

    const auto seen = [](ShapeIndex& index, const Bounds& area, LayerMask layers) {
        std::vector<std::uint64_t> serials;
        index.visit(area, layers, [&](const Body& body) { serials.push_back(body.serial); });
        return serials;
    };
    const Bounds areas[] = {Bounds::around({0, 0}, {0, 0}, 1), Bounds::around({-30, 1.2f}, {30, 1.2f}, 0.1f),
                            Bounds::around({-12, 0}, {12, 3}, 0)};
    for (const Bounds& area : areas) {
        for (const LayerMask layers : {LayerMask::all(), LayerMask::of(1)}) {
            std::vector<std::uint64_t> touching;
            // Asks each body directly. They are visited by rising serial, which is why the found
            // ones are sorted before they are compared, after the check of their order.
            for (const Body& body : second) {
                if (body.shape.bounds().touches(area) && (LayerMask::of(body.layer).bits & layers.bits) != 0)
                    touching.push_back(body.serial);
            }
            auto found = seen(at_once, area, layers);
            EXPECT_EQ(found, seen(one_by_one, area, layers)) << "in the same order";
            std::ranges::sort(found);
            EXPECT_EQ(found, touching);
        }
    }
    // Circles end at x = 12.3, so only the wall is below. Its top is at 1.5, and 5 - 0.1 - 1.5
    // leaves 3.4.
    const auto hit = at_once.sweep({15, 5}, 0.1f, {0, -1}, 10, LayerMask::of(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &second[0]);
    EXPECT_NEAR(hit->distance, 3.4f, 1e-5f);
}

// A scene that goes erases thousands of bodies before the next query: none may be met again, even when its
// memory holds another shape by then, and the others are met as in an index that never held them.
TEST(ShapeIndexErase, ManyAtOnceLeaveTheRestAsIfNeverThere) {
    const auto make_bodies = [] {
        std::deque<Body> bodies;
        for (std::uint64_t i = 0; i < 200; ++i) {
            const Vec2 at{static_cast<float>(i % 20) * 0.7f - 7, static_cast<float>(i / 20) * 0.7f - 3};
            bodies.push_back({Shape::circle(at, 0.2f + static_cast<float>(i % 3) * 0.3f), 0, i});
        }
        return bodies;
    };
    // Keeps every third body, 67 of 200, spread over the whole area.
    const auto gone = [](size_t i) { return i % 3 != 1; };
    std::deque<Body> bodies = make_bodies(), kept = make_bodies();
    ShapeIndex index, kept_only;
    for (size_t i = 0; i < bodies.size(); ++i) {
        index.insert(bodies[i]);
        if (!gone(i)) kept_only.insert(kept[i]);
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!gone(i)) continue;
        index.erase(bodies[i]);
        // A circle this large covers every query below, so an entry left behind would show up at
        // once.
        bodies[i].shape = Shape::circle({}, 50);  // freed and used again
    }
    // A cast may be the first query after the erasing.
    const auto hit = index.sweep({-7, -5}, 0.1f, {0, 1}, 10, LayerMask::all());
    ASSERT_TRUE(hit);
    // The first column holds 0, 20, 40 and so on; 0 and 20 are erased. The next column is 0.7
    // away, out of reach for radii of 0.5 and 0.1.
    EXPECT_EQ(hit->body->serial, 40u) << "the first of its column that stays";
    const auto seen = [](ShapeIndex& in, const Bounds& area) {
        std::vector<std::uint64_t> serials;
        in.visit(area, LayerMask::all(), [&](const Body& body) { serials.push_back(body.serial); });
        return serials;
    };
    for (const Bounds& area : {Bounds::around({}, {}, 0.5f), Bounds::around({-8, -4}, {8, 4}, 0)}) {
        const auto found = seen(index, area);
        EXPECT_FALSE(found.empty());
        EXPECT_EQ(found, seen(kept_only, area)) << "in the same order";
    }

    // An erased body may come back with another shape. The point (30, 30) is about 42 from the
    // origin, within its radius of 50 and far from the others.
    index.insert(bodies[0]);
    EXPECT_EQ(seen(index, Bounds::around({30, 30}, {30, 30}, 0)), std::vector<std::uint64_t>{0})
        << "back with its new shape";
}

// The three have the same shape and place, so just their serials tell them apart. The repeated
// erase must not upset the two inserted later: taking out the second leaves the third, met once.
TEST(ShapeIndexErase, ASecondEraseOfTheSameBodyIsHarmless) {
    Body first{Shape::circle({}, 0.5f), 0, 1}, second{Shape::circle({}, 0.5f), 0, 2},
        third{Shape::circle({}, 0.5f), 0, 3};
    ShapeIndex index;
    index.insert(first);
    index.erase(first);
    index.erase(first);  // as a pass cut short and run again would
    index.insert(second);
    index.insert(third);
    index.erase(second);
    std::vector<std::uint64_t> found;
    index.visit(Bounds::around({}, {}, 1), LayerMask::all(),
                [&](const Body& body) { found.push_back(body.serial); });
    EXPECT_EQ(found, std::vector<std::uint64_t>{3});
}

}  // namespace
}  // namespace engine
