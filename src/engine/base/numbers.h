#pragma once

#include <cmath>
#include <limits>

namespace engine {

/// Truncates toward zero. Saturates at the type's limits; NaN gives 0.
template <class Int = int>
constexpr Int to_int(double value) {
    using limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<double>(limits::min())) return limits::min();
    if (value >= static_cast<double>(limits::max())) return limits::max();
    return static_cast<Int>(value);
}

inline int floor_to_int(float value) { return to_int(std::floor(value)); }
inline int ceil_to_int(float value) { return to_int(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int round_to_int(float value) { return to_int(std::nearbyint(value)); }

constexpr int saturating_add(int a, int b) { return to_int(static_cast<double>(a) + b); }

}  // namespace engine
