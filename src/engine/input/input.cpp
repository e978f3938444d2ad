/*
 * Turns queued platform events into one picture of the input per frame and drives the gestures
 * from it. A frame first clears what lasted one frame, then takes events in order until a `take`
 * refuses one; that event and all behind it wait for the next frame. The touches are summed into
 * `_stroke`, the mouse's drag and wheel are laid over that sum, and the gestures follow it last,
 * after the handler.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

using namespace input_event;

namespace {

constexpr float zoom_per_notch = 1.1f;

}  // namespace

Input::~Input() {
    // A gesture may outlive this object, so its way back is cut. Entries are null where one was
    // removed since the last sweep.
    for (Gesture* gesture : _gestures) {
        if (gesture) gesture->_input = nullptr;
    }
}

bool Input::pointer_down() const {
    return std::any_of(_touches.begin(), _touches.end(), std::mem_fn(&Touch::down));
}

void Input::set_typing(bool typing) {
    _typing = typing;
    // `_keys_down` is kept, so a key still down when typing ends does not count as a fresh press
    // when it repeats.
    if (typing) _keys_held.reset();
}

void Input::add(Gesture& gesture) {
    if (gesture._input) gesture._input->remove(gesture);
    gesture._input = this;
    _gestures.push_back(&gesture);
}

void Input::remove(Gesture& gesture) {
    // Nulled, not erased: a report may remove a gesture while `run_gestures` walks the list by
    // index.
    std::replace(_gestures.begin(), _gestures.end(), &gesture, static_cast<Gesture*>(nullptr));
    gesture._input = nullptr;
    gesture._state = GestureState::possible;
}

void Input::on_input() {
    forget_last_frame();
    auto next = _queue.begin();
    // A refused event may already have moved the pointer or a touch. It is offered again next
    // frame, so taking its position twice must do no harm.
    while (next != _queue.end() && std::visit([this](const auto& event) { return take(event); }, *next))
        ++next;
    _queue.erase(_queue.begin(), next);

    measure_touches();
    measure_mouse();
    if (_handler) _handler();
    run_gestures();
}

void Input::forget_last_frame() {
    std::erase_if(_touches, [](const Touch& touch) { return !touch.down(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
    _pointer_settled = false;
    _buttons_pressed.reset();
    _mouse_pan = {};
    _wheel = 0;
    _keys_pressed.reset();
    _keys_typed.reset();
    _text.clear();
}

bool Input::take(const Finger& event) {
    if (_pointer_settled) return false;
    _has_mouse = false;
    _pointer = event.position;
    switch (event.phase) {
        case TouchPhase::began: begin_touch(event.id, event.position); break;
        case TouchPhase::moved:
        case TouchPhase::stationary: move_touch(event.id, event.position); break;
        case TouchPhase::ended:
        case TouchPhase::cancelled: return end_touch(event.id, event.phase, event.position);
    }
    return true;
}

bool Input::take(const MouseMove& event) {
    if (_pointer_settled) return false;
    _has_mouse = true;
    _mouse_pan += event.position - _pointer;
    _pointer = event.position;
    move_touch(Touch::mouse_id, event.position);
    return true;
}

bool Input::take(const MouseClick& event) {
    if (_pointer_settled) return false;
    _has_mouse = true;
    _pointer = event.position;
    if (event.button == MouseButton::left) {
        if (event.down) {
            begin_touch(Touch::mouse_id, event.position);
        } else if (!end_touch(Touch::mouse_id, TouchPhase::ended, event.position)) {
            return false;
        }
    } else if (event.down) {
        _mouse_pans = !claimed_at(Touch::mouse_id, event.position);
        // Movement from before the press is no part of the drag.
        _mouse_pan = {};
    } else if (_mouse_pan != Vec2{}) {
        // `measure_mouse` pans only while the button is held, so a release in the same frame would
        // lose the last movement.
        return false;
    }
    _buttons_held[index(event.button)] = event.down;
    _buttons_pressed[index(event.button)] = event.down;
    _pointer_settled = true;
    return true;
}

bool Input::take(const Wheel& event) {
    _wheel += event.notches;
    return true;
}

bool Input::take(const KeyStroke& event) {
    const std::size_t key = index(event.key);
    // A key's release waits a frame after its press. While typing, an editing key holds back all
    // later keys and text: "a", backspace, "b" gives "a" and backspace in one frame and "b" in the
    // next.
    if (_keys_pressed[key] || _keys_typed.any()) return false;
    if (!event.down) {
        _keys_held.reset(key);
    } else if (_typing) {
        _keys_typed.set(key);
    } else if (!_keys_down[key]) {
        _keys_held.set(key);
        _keys_pressed.set(key);
    }
    _keys_down[key] = event.down;
    return true;
}

bool Input::take(const Text& event) {
    if (_keys_typed.any()) return false;
    if (_typing) _text += event.utf8;
    return true;
}

bool Input::take(const FocusLost&) {
    // A press taken in this frame is seen for a frame before it is cancelled.
    if (_pointer_settled || _keys_pressed.any()) return false;
    for (Touch& touch : _touches) touch.phase = TouchPhase::cancelled;
    _pointer_settled = true;
    _buttons_held.reset();
    _keys_held.reset();
    _keys_down.reset();
    return true;
}

Touch* Input::find_touch(int id) {
    const auto found =
        std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
    return found == _touches.end() ? nullptr : &*found;
}

void Input::begin_touch(int id, Vec2 position) {
    if (find_touch(id)) return;
    _touches.push_back(
        {.id = id, .position = position, .start = position, .claimed = claimed_at(id, position)});
    _pointer_settled = true;
}

void Input::move_touch(int id, Vec2 position) {
    Touch* touch = find_touch(id);
    if (!touch || touch->position == position) return;
    touch->phase = TouchPhase::moved;
    touch->delta += position - touch->position;
    touch->position = position;
}

// Gameplay aims in its frame step and shoots on release, so the last move needs a frame of its own.
bool Input::end_touch(int id, TouchPhase phase, Vec2 position) {
    move_touch(id, position);
    Touch* touch = find_touch(id);
    if (!touch) return true;
    // A touch at (10, 10) lifted at (14, 10) is moved now and refused. Next frame it is stationary
    // and already there, so `move_touch` leaves its phase alone and it ends.
    if (touch->phase == TouchPhase::moved) return false;
    touch->phase = phase;
    _pointer_settled = true;
    return true;
}

bool Input::claimed_at(int id, Vec2 position) const {
    return _claims && _claims({.id = id, .position = position, .start = position});
}

void Input::measure_touches() {
    // `touches` is still last frame's count, mouse included. A finished stroke thus stays readable
    // in the frame in which it fell to zero, and is wiped here.
    if (_stroke.touches == 0) _stroke = {};
    _stroke.seconds += time().real_delta;
    _stroke.screen_width = static_cast<float>(app().device().screen_size.x);

    const Touch* pair[2] = {};
    Vec2 moved;
    int down = 0;
    bool lifted = false;
    for (const Touch& touch : _touches) {
        if (touch.claimed) continue;
        _stroke.travel = std::max(_stroke.travel, distance(touch.start, touch.position));
        lifted |= touch.phase == TouchPhase::ended;
        if (!touch.down()) continue;
        if (down < 2) pair[down] = &touch;
        moved += touch.delta;
        ++down;
    }
    _stroke.touches = down;
    _stroke.lifted = lifted && down == 0;
    _stroke.delta = down > 0 ? moved / static_cast<float>(down) : Vec2{};
    _stroke.scale = 1;
    if (down >= 2) {
        const Vec2 span = pair[0]->position - pair[1]->position;
        // Taking back this frame's movement gives the old span: 120 pixels now, 20 of them gained,
        // makes 120 / 100 = 1.2. Spans of a pixel or less would give wild factors.
        const Vec2 span_before = span - (pair[0]->delta - pair[1]->delta);
        if (length(span) > 1 && length(span_before) > 1) _stroke.scale = length(span) / length(span_before);
    }
}

void Input::measure_mouse() {
    const bool pans = _mouse_pans && (mouse_held(MouseButton::right) || mouse_held(MouseButton::middle));
    const bool pinches = _wheel != 0 && !claimed_at(Touch::mouse_id, _pointer);
    if (pans) {
        _stroke.delta = _mouse_pan;
        // A button has no tremor to tell from a drag.
        _stroke.travel = _stroke.screen_width;
    }
    // Two notches forward give 1.21, one back about 0.91.
    if (pinches) _stroke.scale = std::pow(zoom_per_notch, _wheel);
    if (pans || pinches) _stroke.touches = std::max(_stroke.touches, 2);
    // Taken here, not in `measure_touches`, so that the two touches a mouse drag or wheel stands
    // for are counted too.
    _stroke.most_touches = std::max(_stroke.most_touches, _stroke.touches);
}

void Input::run_gestures() {
    std::erase(_gestures, nullptr);
    // One gesture's report may read another's delta.
    for (Gesture* gesture : _gestures) gesture->_delta = _stroke.delta;
    // Reports may add or remove gestures. An index survives the vector's growth, and the fixed
    // count leaves added ones until the next frame.
    for (std::size_t n = 0, count = _gestures.size(); n < count; ++n) {
        if (_gestures[n]) _gestures[n]->follow(_stroke);
    }
}

}  // namespace engine
