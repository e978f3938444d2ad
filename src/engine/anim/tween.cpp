/*
 * Changes values over time, with callers holding no more than a weak handle. The Tweens system
 * owns each State and steps it once a frame. The functions that create tweens differ in `begin`,
 * which reads the starting value at the first step after the delay and returns the `apply` used
 * from then on. Starting one takes no step, so chained settings arrive in time. Killing one only
 * sets a flag; the sweep after the steps drops the state, which empties its handles.
 */
#include "engine/anim/tween.h"

#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/object.h"

namespace engine {

struct Tween::State {
    /// Puts the target at a share of the way.
    using Apply = std::function<void(float share)>;

    AnyRef target;
    float seconds = 0;
    Vec3 to;
    std::function<Apply(const State&)> begin;  ///< reads where the target starts from
    Apply apply;

    Ease ease = Ease::out_quad;
    float elapsed = 0;  ///< negative during the delay
    bool real_time = false;
    bool ended = false;
    Event<> updated, completed;

    bool running() const { return !ended && target; }

    void advance(float delta) {
        // What a frame has left after the delay counts towards the change: -0.01 plus 0.016 starts
        // it at 0.006.
        elapsed += delta;
        if (elapsed < 0) return;
        // Frame times that add up to the duration may fall short of it by a rounding error.
        const bool last = elapsed >= seconds - 1e-5f;
        if (!apply) apply = begin(*this);
        // A duration of zero makes the first step the last, so the division by `seconds` is not
        // reached.
        apply(last ? 1 : eased(ease, elapsed / seconds));
        updated.raise();
        // The calls just made may have killed the tween or destroyed its target, and then there is
        // no completion.
        if (!last || !running()) return;
        // Set before the event, so that a listener that asks finds the tween no longer running.
        ended = true;
        completed.raise();
    }
};

namespace {

using State = Tween::State;

class Tweens : public System {
public:
    Tween start(State state) {
        return Tween(_running.emplace_back(std::make_shared<State>(std::move(state))));
    }

    void kill(const Entity& target) {
        // Only marks, and removes nothing, so a callback may call it while on_animate() is going
        // through the list. `|=` keeps tweens that have already ended as they are.
        for (const auto& state : _running) state->ended |= state->target.entity() == &target;
    }

private:
    void on_animate() override {
        // Tweens that callbacks start are appended, and take their first step in the next frame.
        for (size_t i = 0, count = _running.size(); i < count; ++i) {
            // A callback that starts a tween may make the vector reallocate. That moves the
            // pointers but not the states, so this reference holds.
            State& state = *_running[i];
            try {
                if (state.running()) state.advance(state.real_time ? time().real_delta : time().delta);
            } catch (...) {
                // A tween that throws is not tried again, and the rest still get their step.
                state.ended = true;
                detail::report_exception(state.target.entity());
            }
        }
        std::erase_if(_running, [](const auto& state) { return !state->running(); });
    }

    std::vector<std::shared_ptr<State>> _running;
};

Tween start(const Entity& target, float seconds, std::function<State::Apply(const State&)> begin,
            Vec3 to = {}) {
    return app().system<Tweens>().start({&target, seconds, to, std::move(begin)});
}

Tween tween_vector(Object& target, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to,
                   float seconds) {
    const auto begin = [&target, get, set](const State& state) {
        // Holding `state` by reference lets retarget() change the end under way. It stays valid
        // because this function is stored in that same state, which is on the heap before `begin`
        // runs. `target` is a plain reference, covered by the running() check before each step.
        return [&target, set, &state, from = (target.*get)()](float share) {
            (target.*set)(share == 1 ? state.to : lerp(from, state.to, share));
        };
    };
    return start(target, seconds, begin, to);
}

Tween tween_quat(Object& target, Quat (Object::*get)() const, void (Object::*set)(Quat), Quat to,
                 float seconds) {
    // Keeps its own copy of `to`, so retarget() does not affect rotations.
    return start(target, seconds, [&target, get, set, to](const State&) {
        return [&target, set, to, from = (target.*get)()](float share) {
            (target.*set)(slerp(from, to, share));
        };
    });
}

}  // namespace

Tween& Tween::ease(Ease ease) {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Sets the clock instead of adding to it, so a second delay replaces the first.
    if (const auto state = _state.lock()) state->elapsed = -seconds;
    return *this;
}

Tween& Tween::real_time() {
    if (const auto state = _state.lock()) state->real_time = true;
    return *this;
}

Tween& Tween::on_update(const Entity& owner, std::function<void()> call) {
    if (const auto state = _state.lock()) state->updated.add(owner, std::move(call));
    return *this;
}

Tween& Tween::on_complete(const Entity& owner, std::function<void()> call) {
    if (const auto state = _state.lock()) state->completed.add(owner, std::move(call));
    return *this;
}

void Tween::retarget(Vec3 to) {
    // The start and the share stay as they are: halfway from 0 to 10, a new end of 20 moves the
    // value from 5 to 10 at once.
    if (const auto state = _state.lock()) state->to = to;
}

void Tween::kill() {
    if (const auto state = _state.lock()) state->ended = true;
}

bool Tween::running() const {
    const auto state = _state.lock();
    return state && state->running();
}

Tween tween_position(Object& target, Vec3 to, float seconds) {
    return tween_vector(target, &Object::position, &Object::set_position, to, seconds);
}

Tween tween_local_position(Object& target, Vec3 to, float seconds) {
    return tween_vector(target, &Object::local_position, &Object::set_local_position, to, seconds);
}

Tween tween_scale(Object& target, Vec3 to, float seconds) {
    return tween_vector(target, &Object::local_scale, &Object::set_local_scale, to, seconds);
}

Tween tween_rotation(Object& target, Quat to, float seconds) {
    return tween_quat(target, &Object::rotation, &Object::set_rotation, to, seconds);
}

Tween tween_local_rotation(Object& target, Quat to, float seconds) {
    return tween_quat(target, &Object::local_rotation, &Object::set_local_rotation, to, seconds);
}

Tween tween_turn(Object& target, Vec3 degrees, float seconds) {
    return start(target, seconds, [&target, degrees](const State&) {
        return [&target, degrees, from = target.local_rotation()](float share) {
            // Scaling the angles before the conversion keeps full turns: 720 degrees at a share of
            // 0.25 is half a turn, where blending between the end rotations would see no
            // difference.
            target.set_local_rotation(Quat::from_euler(degrees * share) * from);
        };
    });
}

Tween tween_value(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return start(owner, seconds, [from, to, set = std::move(set)](const State&) {
        // `set` refers to the copy inside `begin`, so `begin` must stay in the state for as long
        // as `apply` is used. The last step passes `to` itself, free of rounding.
        return [from, to, &set](float share) { set(share == 1 ? to : lerp(from, to, share)); };
    });
}

void kill_tweens(const Entity& target) { app().system<Tweens>().kill(target); }

}  // namespace engine
