#pragma once

#include <bitset>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/input/input_event.h"
#include "engine/scene/application.h"

namespace engine {

/// What the player does, a frame at a time: `app().system<Input>()`. Positions are pixels from the
/// bottom left of the screen.
///
/// The left mouse button is a finger. For gestures, a right or middle drag is a two-finger pan and the
/// wheel a pinch. However quick the player is, a touch's beginning, last move and end fall in separate
/// frames, and so do the press and release of a key.
class Input final : public System {
public:
    ~Input() override;

    /// Oldest first; claimed ones included. A touch is still listed in the frame in which it ends.
    std::span<const Touch> touches() const { return _touches; }
    /// Where the oldest touch is; without one, where the mouse is or the last touch was.
    Vec2 pointer_position() const { return _touches.empty() ? _pointer : _touches.front().position; }
    /// A finger or the left button is down.
    bool pointer_down() const;

    /// The mouse, not a finger, is what the player last pointed with.
    bool has_mouse() const { return _has_mouse; }
    bool mouse_held(MouseButton button) const { return _buttons_held[index(button)]; }
    /// It went down in this frame.
    bool mouse_pressed(MouseButton button) const { return _buttons_pressed[index(button)]; }
    /// Notches turned in this frame, positive away from the user.
    float wheel() const { return _wheel; }

    // These three see nothing of what is typed into a text field.
    bool key_held(Key key) const { return _keys_held[index(key)]; }
    /// It went down in this frame.
    bool key_pressed(Key key) const { return _keys_pressed[index(key)]; }
    bool back_pressed() const { return key_pressed(Key::escape); }

    /// On while a text field has the keyboard.
    void set_typing(bool typing);
    bool typing() const { return _typing; }
    /// This frame's text, in UTF-8. It comes before any editing key of the same frame.
    const std::string& typed_text() const { return _text; }
    /// It went down or repeated in this frame, while typing.
    bool key_typed(Key key) const { return _keys_typed[index(key)]; }

    void add(Gesture& gesture);
    void remove(Gesture& gesture);

    /// `claims` is asked about each touch as it begins, and about the place of a right or middle drag
    /// and of the wheel. It must only answer: true keeps the touch from the gestures for good.
    void set_touch_filter(std::function<bool(const Touch&)> claims) { _claims = std::move(claims); }
    /// `handler` runs every frame once the input is up to date, before the gestures.
    void set_touch_handler(std::function<void()> handler) { _handler = std::move(handler); }

    /// For the platform. Events take effect in order, from the next frame on.
    void push(InputEvent event) { _queue.push_back(std::move(event)); }
    /// Some events are still waiting for their frame.
    bool pending() const { return !_queue.empty(); }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::z) + 1>;
    template <class Enum>
    static std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }

    void on_input() override;
    void forget_last_frame();

    // Each returns false when the event has to wait for the next frame.
    bool take(const input_event::Finger& event);
    bool take(const input_event::MouseMove& event);
    bool take(const input_event::MouseClick& event);
    bool take(const input_event::Wheel& event);
    bool take(const input_event::KeyStroke& event);
    bool take(const input_event::Text& event);
    bool take(const input_event::FocusLost& event);

    Touch* find_touch(int id);
    void begin_touch(int id, Vec2 position);
    void move_touch(int id, Vec2 position);
    bool end_touch(int id, TouchPhase phase, Vec2 position);
    bool claimed_at(int id, Vec2 position) const;

    void measure_touches();
    void measure_mouse();
    void run_gestures();

    std::vector<InputEvent> _queue;
    std::vector<Touch> _touches;
    Vec2 _pointer;
    bool _pointer_settled = false;  ///< something was pressed or released: no more pointing this frame

    bool _has_mouse = false;
    std::bitset<3> _buttons_held, _buttons_pressed;
    bool _mouse_pans = false;  ///< the last right or middle press was not on a widget
    Vec2 _mouse_pan;
    float _wheel = 0;

    Keys _keys_held, _keys_pressed, _keys_typed;
    Keys _keys_down;  ///< typing or not
    bool _typing = false;
    std::string _text;

    Stroke _stroke;
    std::vector<Gesture*> _gestures;  ///< a removed one leaves a null until the next frame
    std::function<bool(const Touch&)> _claims;
    std::function<void()> _handler;
};

}  // namespace engine
