/*
 * Plans the start of each frame from the previous due time rather than from the clock, so small
 * delays do not add up.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double longest_delta = 0.1;
constexpr int frames_made_up_for = 2;

}  // namespace

FramePacer::Step FramePacer::next(double now, int frames_per_second) {
    const double period = 1.0 / std::max(frames_per_second, 1);
    _due += period;
    // At 50 frames a second, a frame 0.03 s late keeps the schedule and the next wait is shorter;
    // past 0.04 s the schedule restarts from now.
    if (!_running || now - _due > period * frames_made_up_for) _due = now;

    const double start = std::max(now, _due);
    // The first frame has no predecessor and counts as one full period.
    const double delta = _running ? std::min(start - _last_start, longest_delta) : period;
    _last_start = start;
    _running = true;
    return {start, static_cast<float>(delta)};
}

}  // namespace platform
