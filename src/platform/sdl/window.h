#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "platform/screen_fit.h"
#include "platform/sdl/event_translation.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// A resizable window with a current OpenGL ES 3 context.
class Window {
public:
    /// A zero `size` fits the desktop. Throws, with one line for the player, without a display or a driver.
    Window(const std::string& title, engine::Vec2i size);
    ~Window();

    /// Takes in what happened since the last call and returns the player's part of it.
    std::vector<engine::InputEvent> poll();
    /// Sleeps until something happens.
    void wait() const;
    void present() const;

    /// Calls up or dismisses the on-screen keyboard or input method.
    void set_typing(bool typing);
    void set_keep_awake(bool awake);

    /// As if the desktop had reported the event: the next `poll` takes it in. False for what the desktop
    /// cannot report, such as a second finger. For tools that play through the window.
    bool imitate(const engine::InputEvent& event);
    /// As if the player had minimised the window, or brought it back.
    void imitate_minimising(bool minimised);

    ScreenFit fit() const;
    /// In pixels: larger than the window on a dense display.
    engine::Vec2i framebuffer_size() const;
    bool minimised() const { return _minimised; }
    /// The window was closed, or the process was asked to end.
    bool closing() const { return _closing; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void note_life_cycle(const SDL_Event& event);
    WindowMetrics metrics() const;
    void push_window_event(int what);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _minimised = false;
    bool _closing = false;
};

}  // namespace platform
