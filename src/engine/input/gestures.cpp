/*
 * Turns the progress of a stroke of touches into gesture states. Each follow() judges the stroke,
 * and the continuous gestures leave the sequence of began, executing and ended to run().
 */
#include "engine/input/gestures.h"

#include "engine/input/input.h"

namespace engine {
namespace {

/// Whether the touches went farther than an unsteady finger does.
bool strayed(const Stroke& stroke) { return stroke.travel > stroke.screen_width * 0.018f; }

}  // namespace

Gesture::~Gesture() {
    if (_input) _input->remove(*this);
}

void Gesture::report(GestureState state) {
    // Stored before the callback, so an exception there cannot upset the sequence.
    _state = state;
    try {
        if (on_report) on_report(state);
    } catch (...) {
        detail::report_exception(nullptr);
    }
}

void Gesture::run(Stroke& stroke, bool starts, bool holds) {
    const bool running = _state == GestureState::began || _state == GestureState::executing;
    if (!holds) {
        if (running) report(GestureState::ended);
        return;
    }
    // The start condition counts only until the gesture runs; afterwards `holds` alone keeps it
    // going.
    if (!running) {
        if (!starts) return;
        // Keeps a tap from also being reported when this stroke lifts.
        stroke.taken = true;
        report(GestureState::began);
    }
    report(GestureState::executing);
}

void TapGesture::follow(Stroke& stroke) {
    const bool brief = stroke.seconds <= max_seconds && !strayed(stroke);
    if (stroke.lifted && stroke.most_touches == 1 && brief && !stroke.taken) report(GestureState::ended);
}

void PanGesture::follow(Stroke& stroke) { run(stroke, strayed(stroke), stroke.touches >= min_touches); }

void PinchGesture::follow(Stroke& stroke) {
    _scale = stroke.scale;
    run(stroke, stroke.scale != 1, stroke.touches >= 2);
}

void LongPressGesture::follow(Stroke& stroke) {
    const bool rested = stroke.seconds >= min_seconds && stroke.travel <= threshold_units * pixels_per_unit;
    run(stroke, rested, stroke.touches > 0 && stroke.most_touches <= max_touches);
}

}  // namespace engine
