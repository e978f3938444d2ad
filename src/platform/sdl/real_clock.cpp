#include "platform/sdl/real_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

RealClock::RealClock() : _started(read(CLOCK_BOOTTIME)) {}

void RealClock::wait_for_frame(int target_frame_rate) {
    const double now = uptime();
    const FramePacer::Step step = _pacer.next(now, target_frame_rate);
    std::this_thread::sleep_for(std::chrono::duration<double>(step.start - now));
    _delta = step.delta;
}

double RealClock::now() const { return read(CLOCK_REALTIME) + _passed; }

// Unlike the monotonic clock this one runs on while the machine sleeps, so that a night's sleep does
// not look like a player who moved the wall clock.
double RealClock::uptime() const { return read(CLOCK_BOOTTIME) - _started + _passed; }

int RealClock::utc_offset() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace platform
