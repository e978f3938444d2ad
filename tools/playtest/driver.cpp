/*
 * Runs the whole game for a playtest and works it through fingers, keys and widget paths, either
 * headless on a fixed clock or in a real window. Input passes through deliver, which steps frames
 * until the game has taken it in, so a call returns with the event handled. What belongs to one
 * run sits in Lifetime, which start replaces; settings, data, clocks and collected errors outlast
 * it. Callers give positions with the screen's bars included, so widget rectangles are shifted by
 * the origin of fit before use. Most failed steps throw Failure.
 */
#include "playtest/driver.h"

#include <chrono>
#include <map>

#include "app/assembly.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/storage/memory_folder.h"
#include "engine/widgets/scroll_view.h"
#include "platform/headless/headless_screen.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/window.h"
#include "playtest/widget_search.h"

namespace playtest {

using engine::TouchPhase;
using engine::Vec2;
using engine::WidgetInfo;
using namespace engine::input_event;

namespace {

constexpr int frames_per_drag = 8;
constexpr float rest_before_release = 0.25f;
constexpr Vec2 finger_spread{30, 0};
constexpr int most_drags_to_reveal = 50;
constexpr double longest_stall = 2;

/// Seconds on a steady clock.
double steady_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Widget in_window(const WidgetInfo& info, const platform::ScreenFit& fit) {
    // Widgets measure from inside the bars. With an origin of (0, 40), a widget at y = 10 is
    // reported at y = 50, where a tap would find it.
    const Vec2 bar = engine::to_vec2(fit.origin);
    const engine::Rect rect =
        engine::Rect::between(info.visible_rect.min() + bar, info.visible_rect.max() + bar);
    return {info.path, info.text, rect, info.button, info.interactable};
}

bool is_scrolling(const engine::Object& object) {
    const auto* view = object.get_above<engine::ScrollView>();
    return view && view->moving();
}

}  // namespace

struct Driver::Lifetime {
    explicit Lifetime(engine::Vec2i size) : screen(size) {}

    // Declared above the loop and so destroyed after it, since the loop is built on the
    // application.
    std::unique_ptr<engine::Application> application;
    platform::HeadlessScreen screen;
    std::unique_ptr<platform::MainLoop> loop;  ///< in a window
    /// Seconds spent in the main loop since the last frame, with the window shown. The driver's own
    /// thinking between two passes does not count: a player's game has none.
    double waited = 0;
    std::map<int, Vec2> fingers;
    // Set by quit while the Lifetime itself stays, so that running can still be asked afterwards.
    bool ended = false;
};

Driver::Driver(Settings settings)
    : _settings(std::move(settings)), _clock(std::make_shared<engine::FixedClock>()) {
    // The folder is kept in the settings and not in the Lifetime, so a restarted game finds what
    // the last run stored.
    if (!_settings.data) _settings.data = std::make_shared<engine::MemoryFolder>();
    if (_settings.window) {
        _window = std::make_unique<platform::Window>("Murko", _settings.size);
        _real_clock = std::make_shared<platform::RealClock>();
    }
    start();
}

Driver::~Driver() { quit(); }

void Driver::start() {
    // Destroys the old run before the new one is built; the assignment alone would build first and
    // destroy afterwards.
    _lifetime.reset();
    _lifetime = std::make_unique<Lifetime>(_settings.size);
    // Each run begins at zero on the fixed clock. The real clock of a window is left alone.
    _clock->elapsed = 0;
    const std::shared_ptr<engine::Clock> clock =
        _window ? std::shared_ptr<engine::Clock>(_real_clock) : std::shared_ptr<engine::Clock>(_clock);
    _lifetime->application = app::assemble({
        .config = {.resource_roots = _settings.resource_roots,
                   .device = {.identifier = "0123456789abcdef0123456789abcdef",
                              .model = "playtest",
                              .operating_system = "headless",
                              .language = _settings.language,
                              .screen_size = fit().size},
                   // A real device never draws the same numbers again after a restart.
                   .seed = _settings.seed + (std::uint64_t{1} << 32) * _starts++,
                   .clock = clock},
        .data = _settings.data,
        .cloud = _settings.cloud,
        .open_url = [this](const std::string& url) { _opened_urls.push_back(url); },
    });
    // Standard output is the tree's alone.
    app().set_log_output(false);
    // Connected before prepare and load_scene, so that failures logged in them are collected too.
    app().logged.add(app(), [this](const engine::LogEntry& entry) {
        if (entry.is_failure()) _errors.push_back(entry);
    });
    if (_settings.prepare) _settings.prepare(app());
    if (!_settings.scene.empty()) app().load_scene(_settings.scene);
    // Must exist before the first step, because in a window each frame comes from this loop.
    if (_window) _lifetime->loop = std::make_unique<platform::MainLoop>(app(), *_window, *_real_clock);
    step();
}

engine::Application& Driver::app() { return *_lifetime->application; }

engine::FixedClock& Driver::clock() {
    if (_window) throw Failure("a window runs on the machine's clock");
    return *_clock;
}

void Driver::pass_time(double seconds) { _window ? _real_clock->pass(seconds) : _clock->pass(seconds); }

platform::ScreenFit Driver::fit() const { return _window ? _window->fit() : _lifetime->screen.fit(); }

Driver::Lifetime& Driver::live() const {
    // Guards calls that need a running game. After a quit the Lifetime is still there, but its
    // application is no longer to be driven.
    if (!running()) throw Failure("the game has quit");
    return *_lifetime;
}

void Driver::step(int frames) {
    for (; frames > 0 && running(); --frames) {
        // Set again before each frame, so a rate that the game picks for itself does not last.
        if (_settings.fps != 0) app().time().target_frame_rate = _settings.fps;
        const auto frame = [this] { _window ? frame_in_window() : app().frame(); };
        if (_settings.around_frame) {
            // The hook receives the frame as a function and must call it, or the game does not
            // advance in this step.
            _settings.around_frame(frame);
        } else {
            frame();
        }
        // Asked after the frame, so the frame in which the game wants to quit is still completed.
        // The loop then ends, even with frames left to run.
        if (app().quit_requested()) quit();
    }
}

void Driver::frame_in_window() {
    using Pass = platform::MainLoop::Pass;
    Lifetime& life = live();
    for (;;) {
        const double began = steady_now();
        const Pass pass = life.loop->pass();
        life.waited += steady_now() - began;
        // The closed window becomes a request to quit, which step acts on as soon as this returns.
        if (pass == Pass::over) return app().request_quit();
        // A minimised window may draw nothing for as long as it likes. Returning without a frame
        // lets the caller's loop go on, as pause needs.
        if (_window->minimised()) {
            life.waited = 0;
            return;
        }
        // Tested before the pass is accepted, so a frame that comes at last after 2.5 seconds
        // still fails.
        if (life.waited > longest_stall) {
            throw Failure(engine::format("no frame for {0} s while the window was shown, in frame {1}",
                                         engine::format_number(static_cast<float>(life.waited), "F1"),
                                         std::to_string(app().time().frame)));
        }
        if (pass == Pass::frame) {
            life.waited = 0;
            return;
        }
    }
}

void Driver::wait_seconds(float seconds) {
    // The margin of 1e-4 below absorbs rounding: 15 frames of 1/60 s may add up to just under 0.25
    // and would otherwise cost a sixteenth. Zero seconds run no frame.
    const double end = app().time().real_elapsed + seconds;
    while (running() && app().time().real_elapsed < end - 1e-4) step();
}

void Driver::wait_until(const std::function<bool()>& done, const std::string& what, float seconds) {
    const double end = app().time().real_elapsed + seconds;
    // The condition is asked before anything else, so one that already holds costs no frame and
    // one met in the last frame still counts.
    for (; !done(); step()) {
        if (!running()) throw Failure("the game quit while waiting for " + what);
        if (app().time().real_elapsed >= end) throw Failure("waited in vain for " + what);
    }
}

void Driver::wait_for(const std::string& path, float seconds) {
    wait_until([&] { return visible(path); }, path, seconds);
}

void Driver::scroll_into_view(const std::string& path) {
    for (int drags = 0; drags < most_drags_to_reveal; ++drags) {
        // A moving list would carry the widget away from the place just measured, so each round
        // waits for it to rest.
        wait_until([&] { return !is_scrolling(*require_widget(path).object); }, path + " to stop scrolling");
        // Nothing returned means that no drag is needed or would help. After 50 drags the loop
        // gives up in silence, and tap then checks whether the widget can be seen.
        const auto next = drag_to_reveal(require_widget(path));
        if (!next) return;
        const Vec2 bar = engine::to_vec2(fit().origin);
        drag(next->from + bar, next->to + bar);
    }
}

void Driver::tap(const std::string& path) {
    live();
    const Vec2 bar = engine::to_vec2(fit().origin);
    scroll_into_view(path);
    // Looked up after the scrolling, since the drags have moved it.
    const WidgetInfo widget = require_widget(path);
    if (!widget.visible()) throw Failure(path + " is out of sight");
    if (const auto point = touch_point(widget)) return tap(*point + bar);
    // No free point was left, so the widget at the centre is named to tell a cover from a widget
    // that takes no touch.
    const engine::Object* cover = target_at(widget.visible_rect.center());
    throw Failure(path + (cover ? " is covered by " + cover->path() : " takes no touch"));
}

bool Driver::can_tap(const std::string& path) {
    const auto widget = find_widget(path);
    return widget && widget->interactable && touch_point(*widget);
}

void Driver::tap(Vec2 at) { hold(at, 0); }

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    for (int frame = 1; frame <= frames_per_drag; ++frame) {
        move(engine::lerp(from, to, static_cast<float>(frame) / frames_per_drag));
    }
    // The finger stands still before it lifts, so the drag ends without speed and a list is not
    // flung onwards.
    wait_seconds(rest_before_release);
    release();
}

void Driver::pan(Vec2 from, Vec2 to) {
    const auto both = [this](TouchPhase phase, Vec2 at) {
        // The first finger is only sent and the second delivered, so both are queued before a
        // frame runs. They keep 60 units apart, 30 to each side of the given point.
        send(Finger{0, phase, screen_position(at - finger_spread)});
        deliver(Finger{1, phase, screen_position(at + finger_spread)});
    };
    // Both finger numbers are used here without an entry in fingers, so none may be down.
    if (!live().fingers.empty()) throw Failure("a finger is down already");
    both(TouchPhase::began, from);
    for (int frame = 1; frame <= frames_per_drag; ++frame) {
        both(TouchPhase::moved, engine::lerp(from, to, static_cast<float>(frame) / frames_per_drag));
    }
    both(TouchPhase::ended, to);
}

void Driver::hold(Vec2 at, float seconds) {
    // Even with zero seconds the touch spans frames, because press runs at least one before
    // release sends the end.
    press(at);
    wait_seconds(seconds);
    release();
}

void Driver::press(Vec2 at, int finger) {
    if (!live().fingers.emplace(finger, at).second) throw Failure("that finger is down already");
    deliver(Finger{finger, TouchPhase::began, screen_position(at)});
}

void Driver::move(Vec2 to, int finger) {
    const auto down = _lifetime->fingers.find(finger);
    if (down == _lifetime->fingers.end()) throw Failure("that finger is not down");
    down->second = to;
    deliver(Finger{finger, TouchPhase::moved, screen_position(to)});
}

void Driver::release(int finger) {
    // Taken out of the map before the event is sent; the extracted node still holds the last
    // position, which is where the finger lifts.
    const auto down = _lifetime->fingers.extract(finger);
    if (!down) throw Failure("that finger is not down");
    deliver(Finger{finger, TouchPhase::ended, screen_position(down.mapped())});
}

void Driver::key(engine::Key key) {
    live();
    // Two deliveries, so the key is down for at least one frame.
    deliver(KeyStroke{key, true});
    deliver(KeyStroke{key, false});
}

void Driver::type(const std::string& text) {
    if (!live().application->system<engine::Input>().typing()) throw Failure("no field has the keyboard");
    deliver(Text{text});
}

// In a window the desktop's report takes the event in, but for what it cannot report, such as a second
// finger.
void Driver::send(engine::InputEvent event) {
    if (!_window || !_window->imitate(event)) app().system<engine::Input>().push(std::move(event));
}

void Driver::deliver(engine::InputEvent event) {
    send(std::move(event));
    // At least one frame runs, and more while events wait. Whether the game still runs is asked
    // first, as the event may have made it quit.
    do {
        step();
    } while (running() && app().system<engine::Input>().pending());
}

Vec2 Driver::screen_position(Vec2 at) const { return fit().to_screen(at); }

Vec2 Driver::touch_position(Vec2 screen) const {
    const platform::ScreenFit fit = this->fit();
    // Screen positions count down from the top and touches up from the bottom. With an origin of
    // (0, 40) and a height of 800, (10, 100) becomes (10, 740).
    return {screen.x + fit.origin.x, fit.origin.y + fit.size.y - screen.y};
}

void Driver::pause() {
    if (!_window) {
        // Paused and resumed with no frame between, so the game gets both calls before its next
        // frame.
        live().application->set_paused(true);
        app().set_paused(false);
        return step();
    }
    live();
    // The game learns of this through the window's events, so frames are stepped until it is in
    // the background and only then is the window brought back.
    _window->imitate_minimising(true);
    while (running() && !app().in_background()) step();
    _window->imitate_minimising(false);
    step();
}

void Driver::quit() {
    // The flag is set before the game is told, so a second call, such as the destructor's after an
    // explicit quit, does nothing.
    if (!std::exchange(_lifetime->ended, true)) app().quit();
}

bool Driver::running() const { return !_lifetime->ended; }

void Driver::restart() {
    quit();
    start();
}

// Unlike restart, it does not tell the game to quit first, as when a system ends an app without
// warning.
void Driver::kill_and_restart() { start(); }

std::vector<Widget> Driver::tree() {
    std::vector<Widget> widgets;
    for (const WidgetInfo& info : engine::visible_widgets()) widgets.push_back(in_window(info, fit()));
    return widgets;
}

bool Driver::visible(const std::string& path) {
    const auto widget = find_widget(path);
    return widget && widget->visible();
}

Widget Driver::widget(const std::string& path) {
    const WidgetInfo info = require_widget(path);
    if (!info.visible()) throw Failure(path + " is out of sight");
    return in_window(info, fit());
}

std::string Driver::text(const std::string& path) {
    // widget throws if the path is out of sight; the second lookup fetches the object, which
    // Widget does not carry.
    const engine::Object& top = *require_widget(widget(path).path).object;
    std::string lines;
    for (const WidgetInfo& info : engine::visible_widgets()) {
        if (info.text.empty() || !info.object->is_within(top)) continue;
        lines += (lines.empty() ? "" : "\n") + info.text;
    }
    return lines;
}

platform::Picture Driver::screenshot() {
    return _lifetime->loop ? _lifetime->loop->capture() : _lifetime->screen.capture();
}

// Empties the list, so each error is handed out once. Errors from before a restart are still in
// it.
std::vector<engine::LogEntry> Driver::take_errors() { return std::exchange(_errors, {}); }

}  // namespace playtest
