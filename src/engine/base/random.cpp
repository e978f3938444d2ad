/*
 * Draws all its numbers from next(), so the results depend on the seed and on the order of calls.
 */
#include "engine/base/random.h"

namespace engine {

// A Weyl sequence through a 64-bit mixer: any seed is as good as any other, neighbouring ones included.
std::uint64_t Random::next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::integer(int min, int max) {
    // An empty range returns without advancing the sequence.
    if (max <= min) return min;
    // Widening first keeps the difference from overflowing int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

// 24 bits are what a float holds exactly.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>((1 << 24) - 1); }

float Random::real(float min, float max) {
    const float drawn = lerp(min, max, value());
    // Rounding in lerp could step past a bound.
    return min <= max ? clamp(drawn, min, max) : drawn;
}

Vec2 Random::in_unit_circle() {
    for (;;) {
        // Braces evaluate left to right, so x is drawn first. Points outside the circle are
        // redrawn.
        const Vec2 p{real(-1, 1), real(-1, 1)};
        if (dot(p, p) <= 1) return p;
    }
}

Vec3 Random::in_unit_sphere() {
    for (;;) {
        const Vec3 p{real(-1, 1), real(-1, 1), real(-1, 1)};
        if (dot(p, p) <= 1) return p;
    }
}

}  // namespace engine
