#include "platform/sdl/event_translation.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/screen_fit.h"

namespace platform {
namespace {

using namespace engine;
using namespace engine::input_event;

constexpr std::pair<SDL_Keycode, Key> named_keys[] = {
    {SDLK_ESCAPE, Key::escape}, {SDLK_AC_BACK, Key::escape}, {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},    {SDLK_RETURN, Key::enter},   {SDLK_KP_ENTER, Key::enter},
    {SDLK_SPACE, Key::space},   {SDLK_TAB, Key::tab},        {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},   {SDLK_UP, Key::up},          {SDLK_DOWN, Key::down},
    {SDLK_HOME, Key::home},     {SDLK_END, Key::end},
};

Key after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::optional<InputEvent> key_stroke(const SDL_KeyboardEvent& event) {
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
    return fit_screen(metrics.framebuffer).to_screen(share * to_vec2(metrics.framebuffer));
}

Vec2 mouse_position(int x, int y, const WindowMetrics& metrics) {
    const Vec2 window = to_vec2({std::max(metrics.window.x, 1), std::max(metrics.window.y, 1)});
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
    return Finger{static_cast<int>(event.fingerId & SDL_MAX_SINT32), phase,
                  screen_position({event.x, event.y}, metrics)};
}

}  // namespace

std::optional<InputEvent> translate(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key_stroke(event.key);
        case SDL_TEXTINPUT: return Text{event.text.text};
        case SDL_MOUSEMOTION: return MouseMove{mouse_position(event.motion.x, event.motion.y, metrics)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return click(event.button, metrics);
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
