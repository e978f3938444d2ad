#include "run/decoration/decoration.h"

#include "engine/draw/light.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particle_system.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

using Decoration = test::EngineTest;

TEST_F(Decoration, ParticlesFollowTheirParentsSize) {
    const struct {
        float scale;
        int cycles;
        float probability;
    } cases[] = {{2, 6, 1}, {0.5f, 3, 0.5f}};
    for (const auto& c : cases) {
        Object& parent = spawn(R"(
children:
  ps:
    ParticleSystem: {rate_over_time: 10, bursts: [{cycles: 3}]}
    psAmountScaler: {scaleRefParent: ..})");
        parent.set_local_scale(Vec3::all(c.scale));
        frames();
        const auto& ps = *parent.get_below<engine::ParticleSystem>();
        EXPECT_EQ(ps.rate_over_time, 10 * c.scale);
        EXPECT_EQ(ps.bursts[0].cycles, c.cycles);
        EXPECT_EQ(ps.bursts[0].probability, c.probability);
    }
}

TEST_F(Decoration, OneSkinIsKept) {
    const Object& rock = spawn(
        "{randomSkin: {ar_skin: [a, b, c], ar_skinChance: [0, 1, 0]}, children: {a: {}, b: {}, c: {}}}");
    frames();
    ASSERT_EQ(rock.child_count(), 1);
    EXPECT_EQ(rock.child(0).name(), "b");
}

// Wall tiles give their looks as shapes, so that the looks left out are never made. They must keep the
// look and turn that the same draws gave them as objects, or a seed would build a different floor.
TEST_F(Decoration, ASkinGivenAsShapesIsDrawnAsOneGivenAsObjects) {
    const char* asObjects = R"(
randomSkin: {ar_skin: [a, b, c], ar_skinChance: [1, 2, 1], random90HorizonAngle: true}
children: {a: {}, b: {}, c: {}})";
    const char* asShapes = R"(
randomSkin: {ar_skinShapes: [[{box: 0.1}], [{box: 0.2}], [{box: 0.3}]], ar_skinChance: [1, 2, 1], skinMesh: skin,
             random90HorizonAngle: true}
children: {skin: {Mesh: {}}})";
    const std::string names = "abc";
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::rng().seed(seed);
        const Object& objects = spawn(asObjects);
        const float afterObjects = engine::rng().value();
        engine::rng().seed(seed);
        const Object& shapes = spawn(asShapes);
        EXPECT_EQ(engine::rng().value(), afterObjects) << "seed " << seed;

        frames();
        ASSERT_EQ(objects.child_count(), 1);
        const auto kept = names.find(objects.child(0).name());
        const auto& mesh = *shapes.get_below<engine::Mesh>();
        EXPECT_EQ(mesh.shapes, shapes.get<randomSkin>()->ar_skinShapes.at(kept)) << "seed " << seed;
        EXPECT_EQ(shapes.local_euler(), objects.local_euler()) << "seed " << seed;
        EXPECT_EQ(shapes.child_count(), 1);
    }
}

// The quarter turns are kept ready rather than composed for each tile; a floor's picture and save hold the
// very rotation that composing the angle gives, to the bit.
TEST_F(Decoration, AQuarterTurnIsTheRotationOfItsAngle) {
    bool seen[4] = {};
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        engine::rng().seed(seed);
        const Object& tile = spawn("{randomSkin: {random90HorizonAngle: true}}");
        const Quat turn = tile.local_rotation();
        int found = -1;
        for (int quarters = 0; quarters < 4; ++quarters) {
            if (turn == Quat::from_euler({0, 0, 90.0f * static_cast<float>(quarters)})) found = quarters;
        }
        ASSERT_GE(found, 0) << "seed " << seed;
        seen[found] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(Decoration, ALightTextCountsAsFarAsItGoesAndNotAtAllWhenItIsBroken) {
    envLitChanger& changer = *spawn("envLitChanger: {}").get<envLitChanger>();
    changer.setEnvLit("1/0/0//0/1/0//0/0/1");
    EXPECT_TRUE(take_failures().empty());
    changer.setEnvLit("1/1/1");
    changer.setEnvLit("0/0/0//0/x/0//0/0/0");
    EXPECT_EQ(take_failures().size(), 2u);
    EXPECT_EQ(engine::ambient_light().sky, Color::white);
    EXPECT_EQ(engine::ambient_light().ground, Color::blue);
}

}  // namespace
}  // namespace murko
