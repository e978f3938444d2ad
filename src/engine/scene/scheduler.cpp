/*
 * Runs routines from wait to wait. Starting one resumes it at once; each wait then records its
 * wake condition and puts the shared state in one of two queues, which keeps it alive until a
 * later pass resumes it. A null owner marks a routine as stopped or finished, and its queue entry
 * is simply dropped when reached.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

static bool is_due(const RoutineState& state, const Time& now) {
    // Sums of frame times are a hair off, which must not cost a whole frame.
    constexpr double tolerance = 1e-5;
    // Even a wait of zero seconds lasts until another frame. With `seconds(0.5)` begun at 10, the
    // wake time is 10.5, and 10.499995 already passes.
    if (state.wait_frame == now.frame) return false;
    if (state.wait == Wait::Kind::frame) return true;
    return (state.wait == Wait::Kind::real_time ? now.real_elapsed : now.elapsed) + tolerance >=
           state.wake_time;
}

void Wait::await_suspend(Routine::Handle routine) const { app().world().scheduler.suspend(routine, *this); }

bool RoutineHandle::running() const {
    const auto state = _state.lock();
    return state && state->owner;
}

void RoutineHandle::stop() const {
    if (const auto state = _state.lock()) Scheduler::stop(*state);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine._handle) return {};
    const auto state = std::make_shared<RoutineState>();
    routine._handle.promise().state = state.get();
    state->resume_point = routine._handle;
    state->body = std::move(routine);
    state->owner = &owner;
    owner._routines.push_back(state.get());
    resume(*state);
    return RoutineHandle(state);
}

void Scheduler::suspend(Routine::Handle at, const Wait& wait) {
    RoutineState& state = *at.promise().state;
    state.resume_point = at;
    state.wait = wait.kind;
    state.wait_frame = time().frame;
    state.wake_time =
        (wait.kind == Wait::Kind::real_time ? time().real_elapsed : time().elapsed) + wait.seconds;
    (wait.kind == Wait::Kind::end_of_frame ? _waiting_for_end : _waiting).push_back(state.shared_from_this());
}

void Scheduler::stop(RoutineState& state) {
    if (Component* owner = std::exchange(state.owner, nullptr)) std::erase(owner->_routines, &state);
    // A coroutine can't be destroyed while it runs, so `resume` calls this again once it has
    // suspended.
    if (!state.executing) state.body = {};
}

void Scheduler::resume(RoutineState& state) {
    const Component* owner = state.owner;
    if (!owner) return;
    state.executing = true;
    state.resume_point.resume();
    state.executing = false;

    const bool finished = state.body._handle.done();
    // Rethrows, inside the guard, what escaped the body.
    if (finished) guarded(owner, [&] { state.body.await_resume(); });
    if (finished || !state.owner) stop(state);
}

void Scheduler::resume_due() {
    _resuming.swap(_waiting);
    for (auto& state : _resuming) {
        // Those not due go back before any routine runs, ahead of waits made in this pass; the
        // moved-from entries are null.
        if (state->owner && !is_due(*state, time())) _waiting.push_back(std::move(state));
    }
    for (const auto& state : _resuming) {
        if (state) resume(*state);
    }
    _resuming.clear();
}

void Scheduler::resume_at_end_of_frame() {
    // Swapped out first, so a routine that waits for the frame's end again isn't resumed twice in
    // this pass.
    _resuming.swap(_waiting_for_end);
    for (const auto& state : _resuming) resume(*state);
    _resuming.clear();
}

}  // namespace engine
