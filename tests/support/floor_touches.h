/*
 * Turns points on the floor into touches for the playtest driver, by way of the hero's camera.
 */
#pragma once

#include "engine/draw/camera.h"
#include "playtest/driver.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace test {

/// The point must be in sight.
inline void tap_floor(playtest::Driver& player, engine::Vec2 point) {
    player.tap(player.touch_position(murko::heroCam::instance()->cam->world_to_screen(point).xy()));
    player.step(2);
}

/// A full pull.
inline void launch_at(playtest::Driver& player, engine::Vec2 point) {
    using namespace murko;
    const float angle = gameUtil::AngleTo(hero::instance()->position().xy(), point);
    const Vec2 way = verse::DegreeToVector2(angle - heroCam::instance()->heading());
    const Vec2 middle = to_vec2(player.settings().size) / 2;
    // Pulls away from the target, as on a slingshot. Only x changes sign, because y already points
    // the other way on the screen.
    player.drag(middle, middle + Vec2{-way.x, way.y} * 250);
}

}  // namespace test
