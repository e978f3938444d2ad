#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

// Screen positions are pixels from the bottom left of the game's screen.
namespace engine {

// clang-format off
enum class Key {
    escape,  ///< also a phone's Back key
    backspace, del, enter, space, tab, left, right, up, down, home, end,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};
// clang-format on

enum class MouseButton { left, right, middle };

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    static constexpr int mouse_id = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;            ///< where it began
    Vec2 delta;            ///< since the last frame
    bool claimed = false;  ///< it began on a widget, so no gesture sees it

    /// False in its last frame.
    bool down() const { return phase != TouchPhase::ended && phase != TouchPhase::cancelled; }
};

/// What a platform reports. Ids of fingers are 0 or more.
namespace input_event {

struct Finger {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
};
struct MouseMove {
    Vec2 position;
};
struct MouseClick {
    MouseButton button = MouseButton::left;
    bool down = true;
    Vec2 position;
};
struct Wheel {
    float notches = 0;  ///< positive away from the user
};
struct KeyStroke {
    Key key = Key::escape;
    bool down = true;  ///< a key that is held may be reported down again and again
};
struct Text {
    std::string utf8;
};
/// The application lost the focus: no release will come for what is held.
struct FocusLost {};

}  // namespace input_event

using InputEvent =
    std::variant<input_event::Finger, input_event::MouseMove, input_event::MouseClick, input_event::Wheel,
                 input_event::KeyStroke, input_event::Text, input_event::FocusLost>;

}  // namespace engine
