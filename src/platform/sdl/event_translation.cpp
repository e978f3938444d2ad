/*
 * Translates input between SDL's events and the engine's, in both directions. translate picks a
 * helper by the event's type, and imitate visits the engine's event with Imitation. Positions pass
 * through fit_screen both ways: SDL counts from the window's top left, the engine from the bottom
 * left of the game's picture, between any bars. Whatever has no counterpart becomes an empty
 * optional.
 */
#include "platform/sdl/event_translation.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/screen_fit.h"

namespace platform {
namespace {

using namespace engine;
using namespace engine::input_event;

// Read in both directions. Where two codes share a key, the first one listed is what keycode gives
// back: Key::escape becomes SDLK_ESCAPE and Key::enter becomes SDLK_RETURN, so keep the usual code
// in front.
constexpr std::pair<SDL_Keycode, Key> named_keys[] = {
    {SDLK_ESCAPE, Key::escape}, {SDLK_AC_BACK, Key::escape}, {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},    {SDLK_RETURN, Key::enter},   {SDLK_KP_ENTER, Key::enter},
    {SDLK_SPACE, Key::space},   {SDLK_TAB, Key::tab},        {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},   {SDLK_UP, Key::up},          {SDLK_DOWN, Key::down},
    {SDLK_HOME, Key::home},     {SDLK_END, Key::end},
};

// Needs the letters and the digits of Key to be declared without gaps and in order, as SDL's codes
// are: SDLK_c is 2 past SDLK_a, so it becomes the key 2 past Key::a. keycode counts back the same
// way.
Key after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::optional<SDL_Keycode> keycode(Key key) {
    const auto from = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::a && key <= Key::z) return SDLK_a + from(Key::a);
    if (key >= Key::digit0 && key <= Key::digit9) return SDLK_0 + from(Key::digit0);
    for (const auto& [code, known] : named_keys) {
        if (known == key) return code;
    }
    return std::nullopt;
}

std::optional<InputEvent> key_stroke(const SDL_KeyboardEvent& event) {
    // This is the code of the key in the user's keyboard layout, not its physical place, so
    // letters follow what the layout assigns.
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    if (code >= SDLK_a && code <= SDLK_z) return KeyStroke{after(Key::a, code - SDLK_a), down};
    if (code >= SDLK_0 && code <= SDLK_9) return KeyStroke{after(Key::digit0, code - SDLK_0), down};
    for (const auto& [known, key] : named_keys) {
        if (known == code) return KeyStroke{key, down};
    }
    return std::nullopt;
}

/// `share` runs from 0 to 1 across the window, from its top left.
Vec2 screen_position(Vec2 share, const WindowMetrics& metrics) {
    // Scaling by the framebuffer gives pixels, and to_screen then takes off the bar and flips y. A
    // point on a bar is not clamped: it comes out negative or beyond the screen's size.
    return fit_screen(metrics.framebuffer).to_screen(share * to_vec2(metrics.framebuffer));
}

/// Where the mouse would be, in the window's units, to be at that position of the screen.
Vec2i window_point(Vec2 position, const WindowMetrics& metrics) {
    const ScreenFit fit = fit_screen(metrics.framebuffer);
    // Undoes to_screen. With a 1080x1920 framebuffer in a 540x960 window there are no bars, so
    // position (100, 1900) is pixel (100, 20) from the top left, and window point (50, 10).
    const Vec2 pixel{position.x + static_cast<float>(fit.origin.x),
                     static_cast<float>(fit.origin.y + fit.size.y) - position.y};
    const auto to_window = [](float pixel, int window, int framebuffer) {
        // Rounds down, also for negative values on a bar, to the unit that contains the point.
        // This matches mouse_position, which reports a unit's centre, so a window point survives
        // the trip there and back.
        return static_cast<int>(std::floor(pixel * static_cast<float>(window) / std::max(framebuffer, 1)));
    };
    return {to_window(pixel.x, metrics.window.x, metrics.framebuffer.x),
            to_window(pixel.y, metrics.window.y, metrics.framebuffer.y)};
}

Vec2 mouse_position(int x, int y, const WindowMetrics& metrics) {
    // A window with no width or height would otherwise divide by zero.
    const Vec2 window = to_vec2({std::max(metrics.window.x, 1), std::max(metrics.window.y, 1)});
    // The half aims at the middle of the mouse's unit. In a window 540 wide with 1080 pixels, x =
    // 50 covers pixels 100 to 102 and gives 101.
    return screen_position({(x + 0.5f) / window.x, (y + 0.5f) / window.y}, metrics);
}

std::optional<InputEvent> click(const SDL_MouseButtonEvent& event, const WindowMetrics& metrics) {
    const bool down = event.state == SDL_PRESSED;
    const Vec2 position = mouse_position(event.x, event.y, metrics);
    switch (event.button) {
        case SDL_BUTTON_LEFT: return MouseClick{MouseButton::left, down, position};
        case SDL_BUTTON_RIGHT: return MouseClick{MouseButton::right, down, position};
        case SDL_BUTTON_MIDDLE: return MouseClick{MouseButton::middle, down, position};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> finger(const SDL_TouchFingerEvent& event, TouchPhase phase,
                                 const WindowMetrics& metrics) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL's finger id has 64 bits; the mask keeps the low 31, so the cast gives an int that is not
    // negative. Finger coordinates already run from 0 to 1 across the window, so unlike the
    // mouse's they need no division.
    return Finger{static_cast<int>(event.fingerId & SDL_MAX_SINT32), phase,
                  screen_position({event.x, event.y}, metrics)};
}

SDL_Event mouse_button(bool down, Uint8 button, Vec2 position, const WindowMetrics& metrics) {
    const Vec2i at = window_point(position, metrics);
    // Members that are not named here are zero, including the window and mouse ids.
    return {.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                       .button = button,
                       .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                       .clicks = 1,
                       .x = at.x,
                       .y = at.y}};
}

SDL_Event mouse_motion(Vec2 position, bool pressed, const WindowMetrics& metrics) {
    const Vec2i at = window_point(position, metrics);
    // In a motion event, the state is a mask of the buttons held down, not SDL_PRESSED; the left
    // bit makes the movement a drag.
    return {.motion = {.type = SDL_MOUSEMOTION,
                       .state = pressed ? static_cast<Uint32>(SDL_BUTTON_LMASK) : 0,
                       .x = at.x,
                       .y = at.y}};
}

Uint8 sdl_button(MouseButton button) {
    switch (button) {
        case MouseButton::left: return SDL_BUTTON_LEFT;
        case MouseButton::right: return SDL_BUTTON_RIGHT;
        case MouseButton::middle: return SDL_BUTTON_MIDDLE;
    }
    // Reached only by a value outside the enumeration.
    return SDL_BUTTON_LEFT;
}

// The visitor behind imitate, with one overload for each kind of InputEvent; std::visit does not
// compile if a kind is left without one. It only refers to the metrics, so it must not outlive the
// call that it is made for.
struct Imitation {
    const WindowMetrics& metrics;

    std::optional<SDL_Event> operator()(const Finger& finger) const {
        if (finger.id != 0) return std::nullopt;
        switch (finger.phase) {
            case TouchPhase::began: return mouse_button(true, SDL_BUTTON_LEFT, finger.position, metrics);
            case TouchPhase::moved:
            // A resting finger is sent as a motion to the same place, with the button still held.
            case TouchPhase::stationary: return mouse_motion(finger.position, true, metrics);
            case TouchPhase::ended:
            // A mouse has no way to cancel, so both endings release the button; without that it
            // would stay pressed.
            case TouchPhase::cancelled: return mouse_button(false, SDL_BUTTON_LEFT, finger.position, metrics);
        }
        return std::nullopt;
    }
    std::optional<SDL_Event> operator()(const MouseMove& move) const {
        return mouse_motion(move.position, false, metrics);
    }
    std::optional<SDL_Event> operator()(const MouseClick& click) const {
        return mouse_button(click.down, sdl_button(click.button), click.position, metrics);
    }
    std::optional<SDL_Event> operator()(const Wheel& wheel) const {
        // The whole notches are cut towards zero, so 0.5 leaves y at 0. The exact amount travels
        // in preciseY, which is the field that translate reads.
        return SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL,
                                   .y = static_cast<Sint32>(wheel.notches),
                                   .direction = SDL_MOUSEWHEEL_NORMAL,
                                   .preciseY = wheel.notches}};
    }
    std::optional<SDL_Event> operator()(const KeyStroke& stroke) const {
        const auto code = keycode(stroke.key);
        if (!code) return std::nullopt;
        // Only the key code is filled in; the scancode and the modifiers stay zero, so a reader
        // that relies on those sees no key.
        return SDL_Event{.key = {.type = static_cast<Uint32>(stroke.down ? SDL_KEYDOWN : SDL_KEYUP),
                                 .state = static_cast<Uint8>(stroke.down ? SDL_PRESSED : SDL_RELEASED),
                                 .keysym = {.sym = *code}}};
    }
    std::optional<SDL_Event> operator()(const Text& text) const {
        // Naming the type alone zeroes the rest of the text event, which gives the copied text its
        // terminating zero.
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The comparison keeps one byte free for that zero. Text that does not fit is dropped
        // whole, as cutting it could split a UTF-8 character.
        if (text.utf8.size() >= sizeof event.text.text) return std::nullopt;
        std::copy(text.utf8.begin(), text.utf8.end(), event.text.text);
        return event;
    }
    std::optional<SDL_Event> operator()(const FocusLost&) const { return std::nullopt; }
};

}  // namespace

std::optional<SDL_Event> imitate(const InputEvent& event, const WindowMetrics& metrics) {
    return std::visit(Imitation{metrics}, event);
}

std::optional<InputEvent> translate(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key_stroke(event.key);
        // Typing a letter can bring both a key event and this one: the stroke says which key it
        // was, the text what it wrote.
        case SDL_TEXTINPUT: return Text{event.text.text};
        case SDL_MOUSEMOTION: return MouseMove{mouse_position(event.motion.x, event.motion.y, metrics)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return click(event.button, metrics);
        // The precise value keeps the fractions of a notch that touch pads and smooth wheels
        // report.
        case SDL_MOUSEWHEEL: return Wheel{event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(event.tfinger, TouchPhase::began, metrics);
        case SDL_FINGERMOTION: return finger(event.tfinger, TouchPhase::moved, metrics);
        case SDL_FINGERUP: return finger(event.tfinger, TouchPhase::ended, metrics);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace platform
