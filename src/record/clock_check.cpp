#include "record/clock_check.h"

#include <cmath>

namespace murko {
namespace {

/// When the application started, if the wall clock is to be believed.
double impliedStart() {
    const engine::Clock& clock = engine::app().clock();
    return clock.now() - clock.uptime();
}

}  // namespace

clock_check::clock_check() : _startedAt(impliedStart()) {}

bool clock_check::manipulated() {
    return std::abs(impliedStart() - engine::app().system<clock_check>()._startedAt) > tolerance;
}

}  // namespace murko
