#pragma once

#include "engine/base/math.h"

namespace engine {
class Object;
}

// The touches that play a turn. Directions and points are the floor's; they throw Failure when the floor
// cannot be touched.
namespace playtest {

class Driver;

void pull_and_release(Driver& driver, engine::Vec2 direction, float fuel);
/// Pans the camera first when the point is off the screen or under a widget.
void tap_floor(Driver& driver, engine::Vec2 point);
void tap_skill(Driver& driver, size_t slot);
/// Taps once at the middle of what is drawn of the thing's models and upright pictures, after panning the
/// camera until it shows there. Screen points are the cameras' pixels, from the bottom left.
void tap_drawn(Driver& driver, const engine::Object& thing);
engine::Vec2 drawn_middle(const engine::Object& thing);

}  // namespace playtest
