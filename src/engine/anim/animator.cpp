/*
 * Decides which clip the ClipPlayer base plays and at what pace. Changes of state go through
 * enter(), which cues the clip; advance() moves it on and follows `next` at its end. _state points
 * into the animation set, so it is valid only as long as that set.
 */
#include "engine/anim/animator.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/type.h"

namespace engine {

void Animator::describe(Type<Animator>& type) {
    type.base<ClipPlayer>();
    type.field("animations", &Animator::_animations);
    type.field("start", &Animator::_start);
}
ENGINE_COMPONENT(Animator);

void Animator::play(std::string_view state) {
    if (const auto* found = find(state); found && found != _state) enter(*found, 0);
}

void Animator::play(std::string_view state, float share) {
    // cue() limits the time to the clip's length, so a share above 1 starts at the end.
    if (const auto* found = find(state)) enter(*found, share * found->clip->length);
}

bool Animator::has_state(std::string_view state) const { return _animations && _animations->find(state); }

const std::string& Animator::state() const { return _state ? _state->name : _start; }

void Animator::set_float(std::string_view parameter, float value) {
    for (auto& [name, stored] : _parameters) {
        if (name != parameter) continue;
        stored = value;
        return;
    }
    _parameters.emplace_back(parameter, value);
}

float Animator::get_float(std::string_view parameter) const {
    for (const auto& [name, value] : _parameters)
        if (name == parameter) return value;
    return 1;
}

void Animator::on_enable() {
    ClipPlayer::on_enable();
    // A state that was asked for before, or kept while only the component was disabled, goes on.
    if (_state) return;
    if (const auto* first = find(_start)) enter(*first, start_time(*first->clip));
}

void Animator::on_disable() {
    ClipPlayer::on_disable();
    if (!object().active()) _state = nullptr;
}

void Animator::advance(float seconds) {
    if (!_state) return;
    const float pace = _state->speed * (_state->speed_by.empty() ? 1 : get_float(_state->speed_by));
    // run() is false after an interruption, so a state chosen by an event's receiver is not
    // replaced here. The share picks the overload that restarts, which lets a state name itself as
    // `next`.
    if (run(seconds * pace) && !_state->next.empty()) play(_state->next, 0);
}

const AnimationSet::State* Animator::find(std::string_view state) const {
    const auto* found = _animations ? _animations->find(state) : nullptr;
    if (!found) log_error(format("{0} has no animation state '{1}'", object().path(), state));
    return found;
}

void Animator::enter(const AnimationSet::State& state, float time) {
    // The first state has nothing to blend from and appears at once.
    cue(state.clip, time, _state ? state.fade : 0);
    _state = &state;
}

}  // namespace engine
