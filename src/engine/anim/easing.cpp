/*
 * Turns a share of time into a share of the way. eased() pins both ends and picks a shape between
 * them; the power and pull-back shapes are written as accelerating ones, which out() and in_out()
 * mirror, while elastic and bounce are written as arrivals.
 */
#include "engine/anim/easing.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float flash(float t) { return quad(quad(t)); }

// Below 0 until t = pull / (pull + 1), about 0.63: it draws back before it sets off.
float back(float t) {
    constexpr float pull = 1.70158f;  // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float out(float (*curve)(float), float t) { return 1 - curve(1 - t); }
float in_out(float (*curve)(float), float t) {
    // Two half-size copies that meet at 0.5: with quad, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float elastic(float t) {
    constexpr float period = 0.3f;
    // At t = 1 this is about 1.0005, so the exact end comes from eased().
    return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

/// A fall that takes one unit of time, then three hops, each half as long as the last.
float bounce(float t) {
    float time = t * 2.75f;
    if (time < 1) return quad(time);
    time -= 1;
    float hop = 1;
    // Afterwards `time` counts from the start of the current hop: t = 0.8 gives 2.2, then 1.2,
    // then 0.2 into the hop of 0.5, so the result is 1 - 0.2 * 0.3 = 0.94. The bound on `hop`
    // keeps rounding from adding a fourth hop.
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::step: return 0;
        case Ease::in_quad: return quad(t);
        case Ease::out_quad: return out(quad, t);
        case Ease::in_out_quad: return in_out(quad, t);
        case Ease::in_cubic: return cubic(t);
        case Ease::out_cubic: return out(cubic, t);
        case Ease::in_out_cubic: return in_out(cubic, t);
        case Ease::in_back: return back(t);
        case Ease::out_back: return out(back, t);
        case Ease::out_elastic: return elastic(t);
        case Ease::out_bounce: return bounce(t);
        case Ease::in_flash: return flash(t);
        case Ease::in_out_flash: return in_out(flash, t);
    }
    return t;
}

}  // namespace engine
