#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input_event.h"
#include "engine/scene/device.h"
#include "platform/headless/picture.h"

namespace engine {
class Application;
class FixedClock;
class Folder;
}  // namespace engine

namespace platform {
class RealClock;
class Window;
struct ScreenFit;
}  // namespace platform

namespace playtest {

/// Something that a player could not have done, or that did not happen in time.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Settings {
    std::shared_ptr<engine::Folder> data;   ///< saves and preferences; none: a new folder in memory
    std::shared_ptr<engine::Folder> cloud;  ///< none: the services' own choice
    std::string scene = "start";            ///< the first one, below "scene/"; empty: none
    std::uint64_t seed = 1;
    engine::Vec2i size{540, 960};
    int fps = 0;  ///< 30 or 60 overrules the frame rate that the game asks for
    engine::Language language = engine::Language::english;  ///< the device's
    /// Looked through before the game's own resources.
    std::vector<std::string> resource_roots;
    /// Called at each start, before the first scene is loaded.
    std::function<void(engine::Application&)> prepare;
    /// Plays in a window of the display, on the machine's clock, through the game's own main loop, and
    /// feeds the touches to the window as the desktop would. A frame that does not come for 2 s while
    /// the window is shown is a Failure.
    bool window = false;
    /// Runs each frame in its place, for a caller that times them. It must call `frame` once.
    std::function<void(const std::function<void()>& frame)> around_frame;
};

/// A widget that is on the screen.
struct Widget {
    std::string path;
    std::string text;
    engine::Rect rect;    ///< the part in sight, in pixels from the top left
    bool button = false;  ///< a button or a text field, usable or not
    bool interactable = true;
};

/// Plays the whole game without a display, on a fixed clock, through touches alone: the same seed and
/// the same calls give the same game. Or in a window, as it is played; see Settings::window.
///
/// Positions are pixels from the top left, as in a screenshot. A path is one that `tree` prints, or the
/// end of one after a '/' when only one active widget ends so. Every action takes the frames it needs
/// and returns once the game has seen it.
class Driver {
public:
    /// Starts the game and runs its first frame.
    explicit Driver(Settings settings = {});
    /// Quits, unless that has happened.
    ~Driver();

    /// A new one after each restart.
    engine::Application& app();
    /// Runs on through restarts. `clock().pass(seconds)` lets a day go by. Not in a window.
    engine::FixedClock& clock();
    /// Lets time go by without a frame, as when the device sleeps, in a window too.
    void pass_time(double seconds);
    const Settings& settings() const { return _settings; }

    void step(int frames = 1);
    void wait_seconds(float seconds);
    /// Steps until `done`. Throws Failure, naming `what`, when `seconds` of real time pass first.
    void wait_until(const std::function<bool()>& done, const std::string& what, float seconds = 30);
    /// Until the widget is visible.
    void wait_for(const std::string& path, float seconds = 30);

    /// Drags the widget's scroll view until it is in sight, then taps it. Throws Failure when it is
    /// missing or hidden, or when the touch would land on something else. A disabled button may be tapped.
    void tap(const std::string& path);
    void tap(engine::Vec2 at);
    /// Whether `tap` would get through without scrolling, to a widget that is usable.
    bool can_tap(const std::string& path);
    /// Presses, pulls, rests a moment so that nothing is flung, and lets go.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// The same with two fingers, side by side.
    void pan(engine::Vec2 from, engine::Vec2 to);
    void hold(engine::Vec2 at, float seconds);
    /// The pieces of the above, a frame each.
    void press(engine::Vec2 at, int finger = 0);
    void move(engine::Vec2 to, int finger = 0);
    void release(int finger = 0);

    void back() { key(engine::Key::escape); }
    void key(engine::Key key);
    void type(const std::string& text);
    /// Queues an event as it is (its position is a `screen_position`) for the next step.
    void send(engine::InputEvent event);
    engine::Vec2 screen_position(engine::Vec2 at) const;
    /// The other way round: where to touch a point that a camera gave.
    engine::Vec2 touch_position(engine::Vec2 screen) const;

    /// Sends the application to the background and brings it back.
    void pause();
    void quit();
    /// False once the game has quit, by itself or by `quit`. Acting then is a Failure.
    bool running() const;
    /// Quits and starts again on the same folders.
    void restart();
    /// Starts again as after a crash: whatever was not yet committed is lost.
    void kill_and_restart();

    std::vector<Widget> tree();
    bool visible(const std::string& path);
    /// Throws Failure when it is not visible.
    Widget widget(const std::string& path);
    /// What the widget and those below it say, joined by line breaks. Throws like `widget`.
    std::string text(const std::string& path);

    /// Draws the present state with the real renderer. Takes no frame.
    platform::Picture screenshot();
    /// Links that the game asked the device to open.
    const std::vector<std::string>& opened_urls() const { return _opened_urls; }

    /// The errors logged since the last call, restarts included.
    std::vector<engine::LogEntry> take_errors();

private:
    struct Lifetime;

    void start();
    Lifetime& live() const;
    platform::ScreenFit fit() const;
    /// Passes through the main loop until a frame has run, or the window has gone to the background.
    void frame_in_window();
    /// Steps until the game has seen the event.
    void deliver(engine::InputEvent event);
    void scroll_into_view(const std::string& path);

    Settings _settings;
    std::shared_ptr<engine::FixedClock> _clock;
    std::unique_ptr<platform::Window> _window;
    std::shared_ptr<platform::RealClock> _real_clock;
    std::vector<engine::LogEntry> _errors;
    std::vector<std::string> _opened_urls;
    int _starts = 0;
    std::unique_ptr<Lifetime> _lifetime;
};

}  // namespace playtest
