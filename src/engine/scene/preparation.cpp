#include "engine/scene/preparation.h"

#include <algorithm>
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

Preparation::Queued Preparation::whole(Job job) {
    const std::type_info* kind = &job.target_type();
    return {[job = std::move(job)](Clock::time_point) {
                job();
                return true;
            },
            {},
            false,
            kind};
}

void Preparation::add(Job job) { _jobs.push_back(whole(std::move(job))); }

void Preparation::add_next(Job job) { _jobs.push_front(whole(std::move(job))); }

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
    if (job.whole) {
        // Jobs of a kind differ, so a long one weighs on the next few guesses.
        _last = Clock::now() - began;
        Clock::duration& took = _took[*job.whole];
        took = std::max(_last, took / 2);
    }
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

namespace {

Preparation::Clock::duration in_clock(double seconds) {
    return std::chrono::duration_cast<Preparation::Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// What comes after a slice in its frame: the routines after the one that asked for it, the animations, the
// late steps, removing what was destroyed, the layout, the gui step, the routines waiting for the frame's
// end, committing saves and freeing a scene left behind. All of that is the game's and is taken from the
// next slices. Drawing is left out, as the renderer's own time is no part of the budget: the gathering for
// it is left to the caller's figure, which keeps room for it.
void Preparation::note_after_slice() {
    const Time& now = time();
    // Only the frame just before has its end known; a frame that ran no slice leaves the figure as it was.
    if (_sliced_frame != now.frame - 1) return;
    constexpr int fading = 4;  // a long one is kept for a few frames
    _after = std::max(now.ended - _slice_ended - now.drawing, _after - _after / fading);
}

void Preparation::run_for(double seconds) {
    // Unless work is spread, all of it is done now, so that how many frames a loading screen lasts never
    // hangs on the machine's pace: the same seed and touches must give the same game.
    if (!app().spreads_work()) return finish();
    run_until(Clock::now() + in_clock(seconds));
}

void Preparation::run_in_frame(double seconds) {
    if (!app().spreads_work()) return finish();
    note_after_slice();
    run_until(std::max(time().began + in_clock(seconds) - _after, Clock::now() + least_in_frame));
}

void Preparation::run_until(Clock::time_point end) {
    if (!done() && run_next(end)) {
        while (!done() && fits(end) && run_next(end)) {
        }
    }
    // Outside a frame, as in a tool's own loop, nothing follows the slice in it.
    const bool in_frame = time().ended < time().began;
    _sliced_frame = in_frame ? time().frame : -1;
    _slice_ended = Clock::now();
}

// A job done whole is taken to last about as long as the last ones of its kind, or else as the last one
// of any: the slice ends before a job that would not fit, rather than after it. A job in steps stops on
// its own at the slice's end, so it begins in whatever is left.
bool Preparation::fits(Clock::time_point end) const {
    const Queued& next = _jobs.front();
    Clock::duration guess{};
    if (next.whole) {
        const auto known = _took.find(*next.whole);
        guess = known != _took.end() ? known->second : _last;
    }
    return Clock::now() + guess < end;
}

void Preparation::finish() {
    while (!done()) run_next(Clock::time_point::max());
}

float Preparation::progress() const {
    if (done()) return 1;
    return static_cast<float>(_done) / static_cast<float>(_done + _jobs.size());
}

}  // namespace engine
