#include "run/decoration/decoration.h"

#include "engine/draw/light.h"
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
