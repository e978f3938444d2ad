/*
 * Draws a smooth line through timed keys. The constructor works out the slopes at the inner keys
 * once, and at both ends for a loop; at() then finds the two keys around a time and joins them by
 * an easing or a cubic that uses those slopes.
 */
#include "engine/anim/curve.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float gradient(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is at most twice the gentler gradient, which keeps a cubic from overshooting.
float slope_between(float before, float after) {
    // Gradients 1 and 3 give 6 / 4 = 1.5. A peak, a dip or a level side gives 0, which also keeps
    // the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool loop) : _keys(std::move(keys)) {
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        _keys[i].slope = slope_between(gradient(_keys[i - 1], _keys[i]), gradient(_keys[i], _keys[i + 1]));
    if (loop && last > 0)
        _keys[0].slope = _keys[last].slope =
            slope_between(gradient(_keys[last - 1], _keys[last]), gradient(_keys[0], _keys[1]));
}

float Curve::at(float time) const {
    if (time >= _keys.back().time) return _keys.back().value;
    // Negated so that a NaN time gets the first value too.
    if (!(time > _keys.front().time)) return _keys.front().value;
    // Past the two returns there is a key later than `time`, so the search needs no bound and
    // `span` is above zero.
    const Key* to = &_keys[1];
    while (to->time <= time) ++to;
    const Key* from = to - 1;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    if (to->ease) return lerp(from->value, to->value, eased(*to->ease, t));
    const float rest = 1 - t;
    return lerp(from->value, to->value, t * t * (3 - 2 * t)) +
           span * t * rest * (from->slope * rest - to->slope * t);
}

}  // namespace engine
