#include "engine/scene/preparation.h"

#include "engine/scene/world.h"

namespace engine {

void Preparation::add(Job job) {
    add_steps([job = std::move(job)](Clock::time_point) {
        job();
        return true;
    });
}

void Preparation::add_steps(Steps steps, Job ahead) {
    const bool looks_ahead = ahead != nullptr;
    _jobs.push_back({std::move(steps), std::move(ahead), looks_ahead});
}

bool Preparation::run_next(Clock::time_point until) {
    call_ahead();
    bool finished = true;
    guarded(nullptr, [&] { finished = _jobs.front().steps(until); });
    if (!finished) return false;
    _jobs.pop_front();
    ++_done;
    if (_jobs.empty()) _done = 0;
    return true;
}

void Preparation::call_ahead() {
    size_t seen = 0;
    for (size_t i = 0; i < _jobs.size() && seen < looked_ahead; ++i) {
        if (!_jobs[i].looks_ahead) continue;
        ++seen;
        if (const Job ahead = std::exchange(_jobs[i].ahead, nullptr)) guarded(nullptr, ahead);
    }
}

void Preparation::run_for(double seconds) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Unless work is spread, a job is never left half done, so that how many frames it takes does not hang
    // on the worker's pace.
    const Clock::time_point until = app().spreads_work() ? end : Clock::time_point::max();
    if (!done() && !run_next(until)) return;
    while (!done() && Clock::now() < end && run_next(until)) {
    }
}

void Preparation::finish() {
    while (!done()) run_next(Clock::time_point::max());
}

float Preparation::progress() const {
    if (done()) return 1;
    return static_cast<float>(_done) / static_cast<float>(_done + _jobs.size());
}

}  // namespace engine
