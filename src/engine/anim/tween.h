#pragma once

#include <functional>
#include <memory>

#include "engine/anim/easing.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;

/// A handle to a change that runs by itself, whether the handle is kept or not:
///
///     tween_local_position(skin, {0, 0, z}, 0.7f).ease(Ease::out_bounce).on_complete(*this, [this] {
///     finish(); });
///
/// It starts from where the target is when the delay is over, goes on while the target is inactive, and
/// ends silently when the target is destroyed. Every call is harmless on an empty or finished handle.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    /// Ease::out_quad unless set.
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    /// Ignores the time scale.
    Tween& real_time();
    /// After every step, the last included. Like an event's listener, it is not called once `owner` is gone.
    Tween& on_update(const Entity& owner, std::function<void()> call);
    Tween& on_complete(const Entity& owner, std::function<void()> call);

    /// Gives a running move or scaling another end, to chase something.
    void retarget(Vec3 to);
    /// Stops it where it is, without the completion call.
    void kill();
    bool running() const;

private:
    std::weak_ptr<State> _state;  ///< weak, so that a callback may hold its own tween's handle
};

Tween tween_position(Object& target, Vec3 to, float seconds);
Tween tween_local_position(Object& target, Vec3 to, float seconds);
/// Along the shorter arc.
Tween tween_rotation(Object& target, Quat to, float seconds);
Tween tween_local_rotation(Object& target, Quat to, float seconds);
/// Turns by Euler angles about the parent's axes, however many full turns they make.
Tween tween_turn(Object& target, Vec3 degrees, float seconds);
Tween tween_scale(Object& target, Vec3 to, float seconds);
/// Hands each value to `set`. Its target is `owner`.
Tween tween_value(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set);

void kill_tweens(const Entity& target);

}  // namespace engine
