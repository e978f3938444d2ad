/*
 * Places colliders in a running engine and checks what queries find and which contacts are
 * reported. Queries are asked directly and must reflect changes made a moment earlier, whereas
 * contacts are reported while frames run. A ContactLog on each disc writes down who came and went,
 * and reading it through contacts_of also empties it, so each check sees just what happened since
 * the last.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/content/type.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr LayerMask any = LayerMask::all();

class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::function<void(Object&)> on_entered;

    // Hands over the lines and leaves an empty list behind.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    void on_trigger_enter(Object& other) override {
        lines.push_back("+" + other.name());
        // Called after the line is written, so the contact is on record even if the callback
        // destroys this object.
        if (on_entered) on_entered(other);
    }
    void on_trigger_exit(Object& other) override { lines.push_back("-" + other.name()); }
};
ENGINE_COMPONENT(ContactLog);

class PhysicsTest : public test::EngineTest {
protected:
    Object& disc(const std::string& name, Vec2 at, int layer = 0, LayerMask senses = {}) {
        Object& object = Object::create(name);
        object.set_position(at);
        object.set_layer(layer);
        object.add<CircleCollider>().set_senses(senses);
        object.add<ContactLog>();
        return object;
    }
    static std::vector<std::string> names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> result;
        for (const Collider* collider : colliders) result.push_back(collider->object().name());
        return result;
    }
    static std::vector<std::string> contacts_of(const Object& object) {
        return object.get<ContactLog>()->take();
    }
};

// The offset of 1 is scaled to 2 and turned to point up, so the box is centred on (1, 2) and
// covers x 0.7 to 1.3 and y 1 to 3. The circle of 0.25 thus stops after 0.75, and the line from x
// = 3 after 1.7. The direction (0, 5) must not stretch the distance.
TEST_F(PhysicsTest, CollidersFollowTheirParentsScaleAndRotation) {
    Object& parent = spawn(R"(
position: [1, 0, -0.3]
rotation: [0, 0, 90]
scale: [2, -3, 0]
children:
  box: {BoxCollider: {size: [1, 0.2], offset: [1, 0]}}
)");
    const Hit hit = physics().circle_cast({1.2f, 0}, 0.25f, {0, 5}, 2, any);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, parent.find("box"));
    EXPECT_NEAR(hit.distance, 0.75f, 1e-5f);
    EXPECT_LT(distance(hit.point, {1.2f, 1}), 1e-5f);
    EXPECT_LT(distance(hit.centroid, {1.2f, 0.75f}), 1e-5f);
    EXPECT_NEAR(physics().linecast({3, 2}, {0, 2}, any).distance, 1.7f, 1e-5f);

    parent.set_position({11, 0, 0});
    // A ray of no length asks whether the point itself is covered.
    EXPECT_FALSE(physics().raycast({1, 2}, {}, 0, any));
    EXPECT_TRUE(physics().raycast({11, 2}, {}, 0, any));
}

TEST_F(PhysicsTest, QueriesSeeChangesAtOnceAndKeepTheirOrder) {
    Object& a = disc("a", {3, 0});
    Object& b = disc("b", {-3, 0});
    Object& c = disc("c", {0, 0});
    const auto found = [](LayerMask layers = any) { return names(physics().overlap_circle({}, 3, layers)); };
    EXPECT_THAT(found(), ElementsAre("a", "b", "c"));

    b.set_layer(7);
    EXPECT_THAT(found(LayerMask::of(7)), ElementsAre("b"));
    a.get<Collider>()->set_enabled(false);
    // The new centre is about 3.68 from the origin, so the disc needs a radius of 0.68 to touch
    // the circle of 3. The later scale of 2 along one axis is enough for that.
    a.set_position({2.6f, 2.6f, 0});
    c.destroy();
    EXPECT_THAT(found(), ElementsAre("b"));
    a.get<Collider>()->set_enabled(true);
    EXPECT_THAT(found(), ElementsAre("b")) << "within the bounds, outside the circle";
    a.set_local_scale({1, 2, 1});
    // Switching a off and on again has moved it behind b.
    EXPECT_THAT(found(), ElementsAre("b", "a"));
}

// A scene's colliders, or a large tree's, leave together; those around them and those that come in the same
// frame are found as before.
TEST_F(PhysicsTest, ATreeThatGoesIsNotFoundAndTheRestIs) {
    Object& room = Object::create("room");
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{static_cast<float>(i % 10) * 0.6f, static_cast<float>(i / 10) * 0.6f};
        // Every fourth disc stays outside the tree, 15 of 60, so the index must drop the other 45
        // from among them.
        disc(i % 4 == 0 ? "stays" + std::to_string(i) : "wall", at).set_parent(i % 4 == 0 ? nullptr : &room);
    }
    const auto found = [] { return names(physics().overlap_circle({2.7f, 1.5f}, 10, any)); };
    const auto hit_from_below = [](float x) { return physics().raycast({x, -1}, {0, 1}, 10, any).object; };
    ASSERT_EQ(found().size(), 60u);

    room.destroy();
    Object& late = disc("late", {0.6f, 0});
    EXPECT_THAT(found(), ElementsAre("stays0", "stays4", "stays8", "stays12", "stays16", "stays20", "stays24",
                                     "stays28", "stays32", "stays36", "stays40", "stays44", "stays48",
                                     "stays52", "stays56", "late"));
    // Columns 1 and 3 hold odd numbers only, so none of their discs stay. The ray at 0.6 meets the
    // newcomer and the one at 1.8 meets nothing, while column 2 keeps number 12 in its second row.
    EXPECT_EQ(hit_from_below(0.6f), &late);
    EXPECT_EQ(hit_from_below(1.2f)->name(), "stays12") << "through the column that went";
    EXPECT_FALSE(hit_from_below(1.8f));
    frames(2);
    EXPECT_EQ(found().size(), 16u);
}

// The right side of the wedge is the line y = x. The upper left corner of a unit box at 2.9 is
// (2.4, 2.5), just inside, and at 3.1 it is (2.6, 2.5), just outside. The disc beside it lies
// within the wedge's bounds but 1.41 from the line.
TEST_F(PhysicsTest, AColliderFindsWhatItsOwnShapeOverlaps) {
    Object& wedge = spawn("PolygonCollider: {points: [[0, 0], [4, 4], [-4, 4]]}");
    disc("inside", {0, 2});
    disc("beside", {3, 1});
    spawn("{name: edge, position: [2.9, 2], BoxCollider: {}}");
    spawn("{name: clear, position: [3.1, 2], BoxCollider: {}}");
    EXPECT_THAT(names(wedge.get<Collider>()->overlaps(any)), ElementsAre("inside", "edge"));
}

TEST_F(PhysicsTest, AConcavePolygonIsRefused) {
    // The third point dents the outline inwards, so the corner there turns the other way.
    EXPECT_THAT([&] { spawn("PolygonCollider: {points: [[0, 0], [2, 0], [1, 0.5], [1, 2]]}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("convex")));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnce) {
    Object& hero = disc("hero", {}, 1, LayerMask::of(2));
    Object& coin = disc("coin", {0.9f, 0}, 2);
    Object& trap = disc("trap", {-0.9f, 0}, 2, LayerMask::of(1));
    disc("wall", {}, 3);
    frames(3);
    // The hero and the trap sense each other, yet each hears of the other once, over three frames.
    // The coin senses nothing and is told all the same, while the wall is sensed by nobody.
    EXPECT_THAT(contacts_of(hero), ElementsAre("+coin", "+trap"));
    EXPECT_THAT(contacts_of(coin), ElementsAre("+hero"));
    EXPECT_THAT(contacts_of(trap), ElementsAre("+hero"));

    // The coin is now 0.4 away and stays in touch without a new line; the trap is 1.4 away and is
    // left.
    hero.set_position({0.5f, 0, 0});
    frames();
    EXPECT_THAT(contacts_of(hero), ElementsAre("-trap"));
    EXPECT_THAT(contacts_of(trap), ElementsAre("-hero"));

    hero.get<Collider>()->set_enabled(false);
    hero.get<Collider>()->set_enabled(true);
    frames();
    // Off and on within one frame still counts as leaving and coming back.
    EXPECT_THAT(contacts_of(coin), ElementsAre("-hero", "+hero"));
}

TEST_F(PhysicsTest, WhatAHandlerDestroysMakesNoMoreContacts) {
    Object& spear = disc("spear", {}, 1, LayerMask::of(2));
    Object& first = disc("first", {}, 2);
    Object& second = disc("second", {}, 2);
    // Both targets overlap the spear from the start. The first still hears of the contact that
    // destroyed it, the second must not.
    spear.get<ContactLog>()->on_entered = [&](Object&) { spear.destroy(); };
    frames(2);
    EXPECT_THAT(contacts_of(first), ElementsAre("+spear"));
    EXPECT_THAT(contacts_of(second), IsEmpty());
}

}  // namespace
}  // namespace engine
