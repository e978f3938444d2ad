#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "platform/screen_fit.h"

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

    ScreenFit fit() const;
    bool minimised() const { return _minimised; }
    /// The window was closed, or the process was asked to end.
    bool closing() const { return _closing; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void note_life_cycle(const SDL_Event& event);
    engine::Vec2i framebuffer_size() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _minimised = false;
    bool _closing = false;
};

}  // namespace platform
