/*
 * Opens the game's window with an OpenGL ES 3 context and turns SDL's event queue into engine
 * input. Construction runs in member order: `_video` starts SDL, then the window opens, then the
 * context is made on it; destruction runs the other way. `poll` drains the queue, and `_minimised`
 * and `_closing` change only there. The imitating methods push events into that same queue, so
 * what they report takes effect at the next `poll`.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using engine::Vec2i;

constexpr Vec2i usual_size{540, 960};
constexpr Vec2i smallest_size{180, 320};

// Reads SDL's last error, so call it straight after the call that failed, before another SDL call
// can replace the message.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// A variable that is set but empty counts as not set.
bool is_set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
void keep_to_real_displays() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (is_set("SDL_VIDEODRIVER")) return;
    const bool x11 = is_set("DISPLAY");
    const bool wayland = is_set("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // With both variables set, SDL tries X11 first and Wayland second. The hint is read when the
    // video subsystem starts, so it has to be set before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
#endif
}

// Works in whole units of 9 by 16, so rounding cannot spoil the shape. A usable desktop of 1920 by
// 1080 gives min(972 / 16, 1920 / 9) = min(60, 213) = 60, hence 540 by 960. The unit never drops
// below 180 / 9 = 20, which gives the smallest size, 180 by 320.
Vec2i size_for_desktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usual_size;
    // A tenth is left for the title bar and for panels that the desktop does not report.
    const int unit = std::max(std::min(desktop.h * 9 / 10 / 16, desktop.w / 9), smallest_size.x / 9);
    return {unit * 9, unit * 16};
}

SDL_Window* open_window(const std::string& title, Vec2i size) {
    // The attributes come before the window is created, because SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    if (size == Vec2i{}) size = size_for_desktop();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window");
    // A caller may ask for less than the smallest size: 100 by 200 then becomes its own minimum,
    // where a fixed minimum would make the window grow.
    SDL_SetWindowMinimumSize(window, std::min(size.x, smallest_size.x), std::min(size.y, smallest_size.y));
    return window;
}

}  // namespace

Window::Video::Video() {
    keep_to_real_displays();
    // The engine makes a finger of the mouse itself; SDL's imitations would double every touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The back button then arrives as a key event instead of leaving the application.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
}

// Shuts down every SDL subsystem, audio included. `_video` is declared first and so destroyed
// last, when the context and the window are already gone.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, Vec2i size)
    : _window(open_window(title, size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // A throw here still destroys the window and then shuts SDL down, since those members are
    // already complete. Creating the context also made it current, which setting the swap interval
    // relies on.
    if (!_context) fail("OpenGL ES 3 is not available");
    // Adaptive first: a late frame then tears instead of halving the speed of the game.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

std::vector<engine::InputEvent> Window::poll() {
    std::vector<engine::InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        note_life_cycle(event);
        // An event can both change the window's state and yield input. The metrics are read anew
        // for each event.
        if (auto translated = translate(event, metrics())) input.push_back(std::move(*translated));
    }
    return input;
}

// Carries both sizes because they can differ: a window of 540 by 960 may have a framebuffer of
// 1080 by 1920 on a dense display.
WindowMetrics Window::metrics() const {
    WindowMetrics metrics{.framebuffer = framebuffer_size()};
    SDL_GetWindowSize(_window.get(), &metrics.window.x, &metrics.window.y);
    return metrics;
}

bool Window::imitate(const engine::InputEvent& event) {
    if (std::holds_alternative<engine::input_event::FocusLost>(event)) {
        push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
        return true;
    }
    auto reported = platform::imitate(event, metrics());
    if (!reported) return false;
    // Each of these events has its time and window where a click has them.
    reported->button.timestamp = SDL_GetTicks();
    reported->button.windowID = SDL_GetWindowID(_window.get());
    // SDL answers 1 only when the event was queued; 0 means a filter dropped it and a negative
    // number is an error, so both give false.
    return SDL_PushEvent(&*reported) == 1;
}

void Window::imitate_minimising(bool minimised) {
    push_window_event(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void Window::push_window_event(int what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT,
                               .timestamp = SDL_GetTicks(),
                               .windowID = SDL_GetWindowID(_window.get()),
                               .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

void Window::note_life_cycle(const SDL_Event& event) {
    // SDL also sends this when the last window is closed and, by default, on an interrupt or
    // terminate signal. Nothing sets the flag back.
    if (event.type == SDL_QUIT) _closing = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back straight to its maximised state, so this counts as
        // visible too.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
        default: break;
    }
}

// A signal does not always wake SDL, hence the time limit.
void Window::wait() const { SDL_WaitEventTimeout(nullptr, 200); }

void Window::present() const { SDL_GL_SwapWindow(_window.get()); }

void Window::set_typing(bool typing) {
    // Makes repeated calls with the same value harmless: text input is not started again while it
    // is active.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::set_keep_awake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

ScreenFit Window::fit() const { return fit_screen(framebuffer_size()); }

Vec2i Window::framebuffer_size() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace platform
