/*
 * Checks easings and keyed curves at points worked out by hand, then sweeps them in small steps
 * for jumps and overshoot.
 */
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"

namespace engine {
namespace {

TEST(Easing, HasItsShapeAndRunsFromStartToEndWithoutAJump) {
    const struct {
        Ease ease;
        float t, share;
    } cases[] = {{Ease::linear, 0.3f, 0.3f},           {Ease::out_quad, 0.5f, 0.75f},
                 {Ease::in_cubic, 0.5f, 0.125f},       {Ease::out_cubic, 0.5f, 0.875f},
                 {Ease::in_out_cubic, 0.75f, 0.9375f}, {Ease::out_back, 0.58f, 1.1f},
                 {Ease::out_elastic, 0.15f, 1.354f},   {Ease::out_bounce, 6 / 11.0f, 0.75f},
                 {Ease::in_flash, 0.5f, 0.0625f},      {Ease::in_out_flash, 0.25f, 0.03125f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(enum_name(c.ease));
        EXPECT_NEAR(eased(c.ease, c.t), c.share, 1e-3f);
        // The sweep starts before 0 and ends past 1 to catch a jump at either end. No step of
        // 0.001 may move the value by more than 0.02.
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(eased(c.ease, t), eased(c.ease, t + 0.001f), 0.02f) << t;
    }
}

TEST(Curve, FlowsThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1f, 10}, {1, 11}, {2, 11}, {3, 0}}, false);
    EXPECT_FLOAT_EQ(curve.at(0.1f), 10);
    EXPECT_FLOAT_EQ(curve.at(2.5f), 5.5f);
    // A curve that eased to a stop at each key would hardly move within 0.002 of this one.
    EXPECT_GT(curve.at(0.101f) - curve.at(0.099f), 0.003f) << "no pause at a key on the way";
    // 5.5 give or take 5.5 is the range of the keys, 0 to 11. It must also hold before the first
    // key and after the last.
    for (float t = -1; t < 4; t += 0.01f) ASSERT_NEAR(curve.at(t), 5.5f, 5.5f) << t;
}

TEST(Curve, TwoKeysStartSoftlyUnlessTheyLoopOrNameAnEasing) {
    // A quarter of the way, the soft curve gives 3/16 - 2/64 = 0.15625 of 320, which is 50. The
    // loop is linear and gives 80; in_quad, named on the end key, gives 1/16, or 20.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {4, 320}}, false).at(1), 50);
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {4, 320}}, true).at(1), 80);
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {4, 320, Ease::in_quad}}, false).at(1), 20);
}

}  // namespace
}  // namespace engine
