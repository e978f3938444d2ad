#include "engine/scene/preparation.h"

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace engine {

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
    struct Looking {
        std::vector<Ref<const Object>> objects;
        std::size_t next = 0;
    };
    auto looking = std::make_shared<Looking>();
    for (const Object* object : root.tree(Search::all)) looking->objects.emplace_back(object);
    _jobs.push_front({[looking, look = std::move(look), then = std::move(then)](Clock::time_point until) {
        auto& objects = looking->objects;
        while (looking->next < objects.size()) {
            if (const Object* object = objects[looking->next++].get()) look(*object);
            if (looking->next < objects.size() && Clock::now() >= until) return false;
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
