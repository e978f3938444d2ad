/*
 * Runs tweens for a counted number of frames, at 60 a second, and checks where they have got to
 * and which callbacks were called. The target hangs below a parent at x = 10, so tweens of the
 * local and of the world position give different numbers.
 */
#include "engine/anim/tween.h"

#include "support/engine_fixture.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
protected:
    Object& parent = spawn("position: [10, 0]");
    Object& target = Object::create("target", &parent);
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsFromWhereTheDelayFindsItAndCanBeChained) {
    tween_local_position(target, {4, 0, 0}, 0.5f).ease(Ease::in_cubic).delay(0.5f).on_complete(target, [&] {
        tween_position(target, {}, 0.1f).on_complete(target, count);
    });
    frames(20);
    // Moved at 0.333 seconds, still within the delay, so the tween must start from -4. At 45
    // frames it is halfway through, where in_cubic gives 0.125: -4 + 8 * 0.125 = -3.
    target.set_local_position({-4, 0, 0});
    frames(25);
    EXPECT_NEAR(target.local_position().x, -3, 1e-3f);
    frames(15);
    EXPECT_EQ(target.local_position(), Vec3(4, 0, 0));
    frames(20);
    // World zero seen from the parent at 10.
    EXPECT_EQ(target.local_position(), Vec3(-10, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndATurnTheLong) {
    tween_rotation(parent, Quat::about_z(300), 1).ease(Ease::linear);
    tween_turn(target, {0, 0, 720}, 1).ease(Ease::linear);
    frames(20);
    // From 0 to 300 the short way is -60 degrees, a third of which is -20, or 340. The turn keeps
    // its full 720 and is at 240.
    EXPECT_NEAR(parent.local_euler().z, 340, 0.1f);
    EXPECT_NEAR(target.local_euler().z, 240, 0.1f);
}

TEST_F(TweenTest, CanChaseAMovingEnd) {
    Vec3 quarry;
    Tween chase = tween_position(target, quarry, 0.5f);
    chase.on_update(parent, [&] { chase.retarget(quarry += {0, 1, 0}); });
    frames(40);
    // The tween ends on its 30th frame, at the end point left by the 29 updates before it.
    EXPECT_EQ(target.position(), Vec3(0, 29, 0));
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessInRealTime) {
    float scaled = 0, real = 0;
    tween_value(target, 0, 60, 1, [&](float value) { scaled = value; }).ease(Ease::linear);
    tween_value(target, 0, 60, 1, [&](float value) { real = value; }).ease(Ease::linear).real_time();
    // Set after both tweens were created, so the scale has to be applied as they run: 0.05 seconds
    // against 0.5.
    time().scale = 0.1f;
    frames(30);
    EXPECT_NEAR(scaled, 3, 0.01f);
    EXPECT_NEAR(real, 30, 0.01f);
}

TEST_F(TweenTest, CallsNothingOnceKilledOrOrphaned) {
    Object& doomed = Object::create("doomed");
    // Three ways to lose a callback: the tween is killed, its object is destroyed, or only the
    // callback's owner is. In the last case the tween itself still runs to its end.
    tween_scale(target, {}, 0.2f).on_complete(parent, count);
    tween_scale(doomed, {}, 0.2f).on_complete(parent, count);
    tween_scale(parent, Vec3::all(2), 0.2f).on_complete(doomed, count);
    frames(2);
    const Vec3 scale = target.local_scale();
    kill_tweens(target);
    doomed.destroy();
    frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(target.local_scale(), scale);
    EXPECT_EQ(parent.local_scale(), Vec3::all(2));
}

}  // namespace
}  // namespace engine
