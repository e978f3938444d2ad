#include "engine/scene/preparation.h"

#include <chrono>

#include "engine/scene/world.h"

namespace engine {

void Preparation::add(Job job) { _jobs.push_back(std::move(job)); }

void Preparation::add_next(Job job) { _jobs.push_front(std::move(job)); }

void Preparation::run_next() {
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    ++_done;
    guarded(nullptr, job);
    if (_jobs.empty()) _done = 0;
}

void Preparation::run_for(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (!done()) run_next();
    while (!done() && Clock::now() < end) run_next();
}

void Preparation::finish() {
    while (!done()) run_next();
}

float Preparation::progress() const {
    if (done()) return 1;
    return static_cast<float>(_done) / static_cast<float>(_done + _jobs.size());
}

}  // namespace engine
