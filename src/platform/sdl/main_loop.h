#pragma once

#include <memory>

#include "platform/headless/picture.h"

namespace engine {
class Application;
}

namespace platform {

class GlesRenderer;
class RealClock;
class Window;

/// The application's life in the window, a pass at a time. `clock` is the application's, and the
/// application must be destroyed before the window.
class MainLoop {
public:
    enum class Pass {
        frame,  ///< a frame ran and is on the screen, or held the picture before it there
        idle,   ///< the window is minimised, so nothing ran
        over,   ///< the application or the window wants to end; no quit call has been made
    };

    MainLoop(engine::Application& app, Window& window, RealClock& clock);

    /// Sleeps until the next frame is due, or while minimised until something happens; takes in the
    /// window's events and, unless the application is in the background, runs a frame and shows it.
    Pass pass();

    /// Draws the scene again as it stands now, without showing it, and reads it back: after a held frame
    /// too.
    Picture capture() const;

private:
    engine::Application& _app;
    Window& _window;
    RealClock& _clock;
    std::shared_ptr<GlesRenderer> _renderer;
};

/// Shows the application in the window until either wants to end, then makes the quit call.
void run_in_window(engine::Application& app, Window& window, RealClock& clock);

}  // namespace platform
