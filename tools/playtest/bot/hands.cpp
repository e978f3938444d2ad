/*
 * Turns moves on the floor into touches on the screen. Points are projected through the hero's
 * camera to pixels, tested for whether the floor would receive a touch there, and converted by the
 * driver's touch_position(). The tapping functions pan and look again until the point is
 * uncovered, while a pull starts at the middle of the screen and fails if that is covered.
 */
#include "playtest/bot/hands.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/draw/camera.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/pointers.h"
#include "playtest/driver.h"
#include "units/camera/heroCam.h"
#include "units/control/playerControl.h"

namespace playtest {
namespace {

using namespace murko;

constexpr float pull_per_fuel = 1.3f;
constexpr float longest_pan = 120;
constexpr int most_pans = 12;

// Points named `screen` are the cameras' pixels, from the bottom left.

Vec2 screen_size() { return engine::to_vec2(engine::app().device().screen_size); }

// A projected point may lie off the screen, so the bounds are checked first. After that the touch
// must go to playerControl's object, which a widget in front would prevent.
bool floor_shows_at(Vec2 screen) {
    return engine::Rect::between({}, screen_size()).contains(screen) &&
           engine::app().system<engine::Pointers>().target_at(screen) == &playerControl::instance()->object();
}

Vec2 middle_of_floor() {
    const Vec2 middle = screen_size() / 2;
    if (!floor_shows_at(middle)) throw Failure("the floor is covered");
    return middle;
}

void pan_towards(Driver& driver, Vec2 point) {
    const Vec2 middle = middle_of_floor();
    // The drag runs from the point towards the middle, to take the floor along. For a point 300
    // pixels to the right it is -300, cut to -120, and the next pan goes on from there.
    Vec2 pixels = middle - heroCam::instance()->cam->world_to_screen(point).xy();
    if (length(pixels) > longest_pan) pixels = normalized(pixels) * longest_pan;
    driver.pan(driver.touch_position(middle), driver.touch_position(middle + pixels));
}

}  // namespace

void pull_and_release(Driver& driver, Vec2 direction, float fuel) {
    const engine::Camera& gauge = *playerControl::instance()->inputCamera;
    const Vec2 from = middle_of_floor();
    // The turn by the heading takes the floor's direction into the camera's. Fuel 2 gives a pull
    // of 2.6 units, and the minus below makes it go backwards, like a sling.
    const Vec2 pull = rotated(direction, -heroCam::instance()->heading()) * (fuel * pull_per_fuel);
    const Vec2 to = gauge.world_to_screen(gauge.screen_to_world(from) - Vec3(pull)).xy();
    driver.press(driver.touch_position(from));
    driver.move(driver.touch_position(to));
    driver.release();
}

void tap_floor(Driver& driver, Vec2 point) {
    for (int pans = 0; pans < most_pans; ++pans) {
        // Projected anew after each pan, since the camera has moved.
        const Vec2 screen = heroCam::instance()->cam->world_to_screen(point).xy();
        if (floor_shows_at(screen)) return driver.tap(driver.touch_position(screen));
        pan_towards(driver, point);
    }
    throw Failure("the camera does not move");
}

Vec2 drawn_middle(const engine::Object& thing) {
    const engine::Camera& eye = *heroCam::instance()->cam;
    // The box starts inside out, so the first point sets both corners. If nothing is drawn it
    // stays so, and the thing's own position is used.
    Vec2 low{INFINITY, INFINITY}, high = -low;
    const auto cover = [&](Vec3 point) {
        const Vec2 pixel = eye.world_to_screen(point).xy();
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    };
    for (const engine::Mesh* mesh : thing.get_all_below<engine::Mesh>()) {
        const Vec3 a = mesh->shapes->min(), b = mesh->shapes->max();
        // The bits of `i` pick a corner: 5 is 101 in binary, so b.x, a.y and b.z. All eight are
        // needed, as in a turned model any of them can be outermost on the screen.
        for (const int i : {0, 1, 2, 3, 4, 5, 6, 7})
            cover(mesh->object().to_world({i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z}));
    }
    for (const engine::SpriteRenderer* picture : thing.get_all_below<engine::SpriteRenderer>()) {
        if (picture->billboard && !picture->additive) cover(picture->position());
    }
    return low.x <= high.x ? (low + high) / 2 : eye.world_to_screen(thing.position()).xy();
}

void tap_drawn(Driver& driver, const engine::Object& thing) {
    for (int pans = 0; pans < most_pans; ++pans) {
        const Vec2 screen = drawn_middle(thing);
        if (floor_shows_at(screen)) return driver.tap(driver.touch_position(screen));
        pan_towards(driver, thing.position().xy());
    }
    throw Failure("the camera does not move");
}

void tap_skill(Driver& driver, size_t slot) {
    driver.tap(engine::format("bt_slot_skillBar ({0})", static_cast<int>(slot)));
}

}  // namespace playtest
