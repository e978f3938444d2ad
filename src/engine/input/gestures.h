#pragma once

#include <functional>

#include "engine/base/math.h"

namespace engine {

class Input;

/// The sum of the touches that no widget claimed, from the first one's beginning to the last one's end.
struct Stroke {
    int touches = 0;       ///< down now; a right or middle drag and a turn of the wheel count as two
    int most_touches = 0;  ///< down at any one time
    float seconds = 0;     ///< real time
    float travel = 0;      ///< pixels: the farthest that a touch has been from where it began
    Vec2 delta;            ///< pixels that the middle of the touches moved in this frame
    float scale = 1;       ///< factor by which they spread in this frame
    bool lifted = false;   ///< the last touch was lifted, not cancelled, in this frame
    bool taken = false;    ///< a pan, pinch or long press has begun
    float screen_width = 0;
};

enum class GestureState { possible, began, executing, ended };

/// Recognises one gesture. Keep it as a member of its user and hand it to `Input::add`; it withdraws
/// itself when it is destroyed. A left scene's objects are freed over the frames after it, so a component
/// whose gesture calls into its scene withdraws it in `on_destroy` (`Input::remove`).
///
/// A lasting gesture reports `began`, then `executing` in that frame and each one after, then `ended`.
/// A pan and a pinch run together. A stroke that began any lasting gesture is no tap.
class Gesture {
public:
    Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture();

    /// Called in the frame's input phase, after the widgets' pointer calls. Must not destroy the gesture.
    std::function<void(GestureState)> on_report;

    GestureState state() const { return _state; }
    /// Pixels that the touches moved in this frame, y up. Kept up to date whatever the state.
    Vec2 delta() const { return _delta; }

protected:
    void report(GestureState state);
    /// One frame of a lasting gesture: it begins when `starts` and goes on while `holds`.
    void run(Stroke& stroke, bool starts, bool holds);

private:
    friend class Input;
    virtual void follow(Stroke& stroke) = 0;

    Input* _input = nullptr;
    GestureState _state = GestureState::possible;
    Vec2 _delta;
};

/// One touch that is lifted about where it began. Its only report is `ended`.
class TapGesture final : public Gesture {
public:
    float max_seconds = 1;

private:
    void follow(Stroke& stroke) override;
};

class PanGesture final : public Gesture {
public:
    int min_touches = 1;

private:
    void follow(Stroke& stroke) override;
};

class PinchGesture final : public Gesture {
public:
    /// Factor by which the touches spread in this frame: above 1 asks to zoom in.
    float scale_multiplier() const { return _scale; }

private:
    void follow(Stroke& stroke) override;

    float _scale = 1;
};

/// A touch that rests where it began. One that has once strayed never becomes a long press, however
/// long it is then held still. After it began, the touch is free to move.
class LongPressGesture final : public Gesture {
public:
    static constexpr float pixels_per_unit = 160;

    float min_seconds = 0.8f;
    float threshold_units = 0.05f;  ///< how far the touch may stray
    int max_touches = 1;

private:
    void follow(Stroke& stroke) override;
};

}  // namespace engine
