#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A uniform generator whose sequence depends on its seed alone, on every platform.
/// Gameplay draws from the application's: engine::rng().
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }

    /// From `min` to `max` - 1; `min` when that range is empty.
    int integer(int min, int max);
    /// From `min` to `max`, both included.
    float real(float min, float max);
    /// From 0 to 1, both included.
    float value();
    Vec2 in_unit_circle();
    Vec3 in_unit_sphere();

private:
    std::uint64_t next();

    std::uint64_t _state;
};

}  // namespace engine
