/*
 * Works out the numbers behind particles: how many are due, where one starts and heads, and how
 * high a bouncing one is. The functions keep no state between calls; all chance comes from the
 * `Random` that the caller passes in. `Spread` and `Burst` are also read from and described to
 * content here.
 */
#include "engine/draw/emitter.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/content/type.h"

namespace engine {
namespace {

// Keeps an interval of 0 from dividing by zero in `particles_due`.
constexpr float shortest_interval = 0.001f;
constexpr int bounces_shown = 4;

/// Turns +z to `axis`.
Quat frame_around(Vec3 axis) {
    // The up vector must not run along the axis, so an axis within about 26 degrees of vertical
    // uses z instead of y.
    return Quat::looking(axis, std::abs(axis.y) > 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0});
}

}  // namespace

void Codec<Spread>::read(const Value& from, Spread& to, Reader&) {
    const auto bounds = from_value<Vec2>(from);
    to = {bounds.x, bounds.y};
}

Value Codec<Spread>::write(const Spread& from, Writer&) { return to_value(Vec2{from.low, from.high}); }

void Burst::describe(Type<Burst>& type) {
    type.field("time", &Burst::time);
    type.field("count", &Burst::count);
    type.field("cycles", &Burst::cycles);
    type.field("interval", &Burst::interval);
    type.field("probability", &Burst::probability);
}

int particles_due(const std::vector<Burst>& bursts, float from, float to, Random& random) {
    int total = 0;
    for (const Burst& burst : bursts) {
        // Counts the cycles that start before `time`. With three cycles from 0 at an interval of
        // 0.1, the span from 0 to 0.15 goes from 0 to 2 and fires cycles 0 and 1; a span that
        // starts at 0.15 goes on with cycle 2, so none is lost or repeated.
        const auto cycles_before = [&](float time) {
            const int cycles = ceil_to_int((time - burst.time) / std::max(burst.interval, shortest_interval));
            return std::max(0, burst.cycles > 0 ? std::min(cycles, burst.cycles) : cycles);
        };
        for (int cycle = cycles_before(from); cycle < cycles_before(to); ++cycle) {
            if (burst.probability >= 1 || random.value() < burst.probability) total += burst.count;
        }
    }
    return total;
}

Launch launch_from(EmitterShape shape, float radius, float angle, Vec3 direction, Random& random) {
    const Vec3 axis = normalized(direction);
    if (shape == EmitterShape::box) {
        return {{random.real(-0.5f, 0.5f), random.real(-0.5f, 0.5f), random.real(-0.5f, 0.5f)}, axis};
    }
    if (shape == EmitterShape::sphere || shape == EmitterShape::dome) {
        Vec3 point = random.in_unit_sphere();
        // A point in the wrong half is mirrored through the centre, so one draw is enough.
        if (shape == EmitterShape::dome && dot(point, axis) < 0) point = -point;
        return {point * radius, normalized(point)};
    }
    const Vec3 point = frame_around(axis) * Vec3(random.in_unit_circle());
    const Vec3 outward = normalized(point);
    if (shape == EmitterShape::cone) {
        // The lean grows with the distance from the middle: at an angle of 30, a particle half way
        // to the rim leans 15 degrees.
        const float lean = angle * deg_to_rad * length(point);
        return {point * radius, axis * std::cos(lean) + outward * std::sin(lean)};
    }
    return {(shape == EmitterShape::ring ? outward : point) * radius, outward};
}

// Follows the flight one leg at a time. From z = -1 at speed 0 with gravity 2, the floor is hit
// after 1 second at speed 2; with a bounce of 0.5 the body leaves at -1, and at 1.5 seconds it is
// at -0.25. After the last leg shown it rests at 0.
float bouncing_height(float z, float speed, float gravity, float bounce, float time) {
    z = std::min(z, 0.0f);
    for (int i = 0; i < bounces_shown; ++i) {
        const float impact = std::sqrt(speed * speed - 2 * gravity * z);
        const float flight = (impact - speed) / gravity;
        if (time < flight) return z + speed * time + gravity * time * time / 2;
        time -= flight;
        z = 0;
        speed = -impact * bounce;
    }
    return 0;
}

}  // namespace engine
