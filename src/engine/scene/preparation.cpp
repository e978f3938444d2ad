#include "engine/scene/preparation.h"

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace engine {

TreeWalk::TreeWalk(const Object& root) { _left.emplace_back(&root); }

const Object* TreeWalk::next() {
    while (!_left.empty()) {
        const Object* object = _left.back().get();
        _left.pop_back();
        if (!object) continue;
        const auto children = object->children_view();
        for (auto child = children.rbegin(); child != children.rend(); ++child) _left.emplace_back(*child);
        return object;
    }
    return nullptr;
}

void Preparation::add(Job job) {
    add_steps([job = std::move(job)](Clock::time_point) {
        job();
        return true;
    });
}

void Preparation::add_next(Job job) {
    _jobs.push_front({[job = std::move(job)](Clock::time_point) {
        job();
        return true;
    }});
}

void Preparation::add_steps(Steps steps, Job ahead) {
    const bool looks_ahead = ahead != nullptr;
    _jobs.push_back({std::move(steps), std::move(ahead), looks_ahead});
}

void Preparation::add_look_through_next(const Object& root, std::function<void(const Object&)> look,
                                        Job then) {
    auto walk = std::make_shared<TreeWalk>(root);
    _jobs.push_front({[walk, look = std::move(look), then = std::move(then)](Clock::time_point until) {
        while (const Object* object = walk->next()) {
            look(*object);
            if (!walk->over() && Clock::now() >= until) return false;
        }
        if (then) then();
        return true;
    }});
}

bool Preparation::run_next(Clock::time_point until) {
    call_ahead();
    // Out of the queue while it runs, since it may add jobs at the front.
    Queued job = std::move(_jobs.front());
    _jobs.pop_front();
    bool finished = true;
    const Clock::time_point began = Clock::now();
    guarded(nullptr, [&] { finished = job.steps(until); });
    _last = Clock::now() - began;
    if (!finished) {
        _jobs.push_front(std::move(job));
        return false;
    }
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
    // Unless work is spread, all of it is done now, so that how many frames a loading screen lasts never
    // hangs on the machine's pace: the same seed and touches must give the same game.
    if (!app().spreads_work()) return finish();
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (!done() && !run_next(end)) return;
    // A job is taken to last as long as the one before it, which is mostly of its kind: the slice ends
    // before a job that would not fit, rather than after it.
    while (!done() && Clock::now() + _last < end && run_next(end)) {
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
