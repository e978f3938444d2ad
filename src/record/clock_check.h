#pragma once

#include "engine/scene/application.h"

namespace murko {

/// Guards what the time of day hands out, by comparing the wall clock with the time that really passed.
/// Time zones, summer time and sleep move neither against the other.
class clock_check final : public engine::System {
public:
    /// Seconds; leaves room for the corrections of a time server.
    static constexpr double tolerance = 120;

    /// Measuring begins with the first use, which the player's record makes at start-up.
    clock_check();

    /// True for as long as the wall clock stays off its course.
    static bool manipulated();

private:
    double _startedAt;
};

}  // namespace murko
