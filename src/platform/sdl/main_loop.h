#pragma once

namespace engine {
class Application;
}

namespace platform {

class RealClock;
class Window;

/// Shows the application in the window until either wants to end, then makes the quit call.
/// `clock` is the application's. The application must be destroyed before the window.
void run_in_window(engine::Application& app, Window& window, RealClock& clock);

}  // namespace platform
