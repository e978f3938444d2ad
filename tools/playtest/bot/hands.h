#pragma once

#include "engine/base/math.h"

// The touches that play a turn. Directions and points are the floor's; they throw Failure when the floor
// cannot be touched.
namespace playtest {

class Driver;

void pull_and_release(Driver& driver, engine::Vec2 direction, float fuel);
/// Pans the camera first when the point is off the screen or under a widget.
void tap_floor(Driver& driver, engine::Vec2 point);
void tap_skill(Driver& driver, size_t slot);

}  // namespace playtest
