#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/window.h"
#include "programs/process.h"

namespace playtest {
class Driver;
}
namespace engine {
class Application;
}

namespace bench {

class FrameTimes {
public:
    /// Returns the seconds that `frame` took on that clock.
    double measure(clockid_t clock, const std::function<void()>& frame);
    void add(double seconds) { _seconds.push_back(seconds); }
    /// Their mean, their 99th percentile and the worst, as counters that begin with `prefix`.
    void report(benchmark::State& state, const std::string& prefix = "");

    bool empty() const { return _seconds.empty(); }
    size_t count() const { return _seconds.size(); }
    double mean() const;
    double worst() const;
    /// Which of them, counted from 0, was the worst.
    size_t worst_index() const;
    double at(size_t index) const { return _seconds[index]; }
    double percentile(double share) const;

private:
    std::vector<double> _seconds;
};

/// The frames of one screen, such as a lobby page or a floor, from the first that showed it.
struct ScreenFrames {
    std::string name;
    FrameTimes whole;
    FrameTimes own;             ///< without the renderer's share
    FrameTimes own_thread;      ///< the same on the main thread's own clock
    FrameTimes drawing_thread;  ///< the renderer's and the window's share, on the main thread's own clock
};

/// A window of 540 by 960 on a virtual display, where the processor does the drawing. It must outlive the
/// game that it shows.
class Screen {
public:
    /// First times the window while it is empty.
    Screen();

    void show(playtest::Driver& player);
    void show(engine::Application& app);
    /// Lets a second go by, for the driver to compile its shaders.
    void settle(playtest::Driver& player);
    /// Plays a frame and presents it. Returns the seconds that this took.
    double measure(const std::function<void()>& frame);
    /// The game's share of the last frame measured, on the wall's clock and on the main thread's own.
    double last_own() const { return _own.at(_own.count() - 1); }
    double last_own_thread() const { return _own_thread.at(_own_thread.count() - 1); }
    /// Counts the frames from now on to the screen of that name, until the next call.
    void begin(const std::string& screen);
    /// Counts the frames to the screen counted now until one ends in `scene`, and from that one on to the
    /// screen named `screen`: the frame that enters a scene is that scene's first.
    void begin_in_scene(const std::string& screen, const std::string& scene);
    /// Stops counting frames to a screen, for frames that belong to none.
    void end() { _current = none; }
    void report(benchmark::State& state);
    /// Prints each screen's frames, and counts the worst of them against the mean of its own screen
    /// (`at`: which frame of the screen it was, and `its_own`: the game's share of it):
    /// `worst_over_mean` is the highest such ratio, `own_worst_ms` the longest share of the game.
    /// `thread_worst` is the longest share of the game on the main thread's own clock (and at which frame),
    /// `drawing` the longest share of the renderer and the window on that clock (and at which frame): the
    /// driver's own work on that thread, without its waits for the threads that fill the pixels.
    /// That clock leaves out the times that the system ran something else in the thread's place, but also
    /// those that the thread waited (for the worker, say): the aim is judged on the wall's.
    void report_screens(benchmark::State& state);

    /// Both clocks of a stretch of the main thread: the wall's, and the thread's own, which leaves out
    /// the times that the system gave the processor to someone else and those that the thread waited.
    struct Spent {
        double wall = 0;
        double thread = 0;
    };

private:
    class CountingRenderer;

    void before_first_frame();
    void present();

    test::VirtualDisplay _display;
    platform::Window _window{"Murko", {540, 960}};
    FrameTimes _times;
    FrameTimes _own;
    FrameTimes _own_thread;
    std::vector<ScreenFrames> _screens;
    static constexpr size_t none = -1;
    size_t _current = none;                 ///< in `_screens`
    std::string _next_screen, _next_scene;  ///< by begin_in_scene(), until a frame ends in that scene
    double _empty_seconds = 0;
    double _processor_seconds = 0;
    Spent _rendering;  ///< the renderer's calls, summed over every frame
    int _most_draw_calls = 0;
    engine::Application* _starting = nullptr;  ///< shown, and not yet past its first frame
};

}  // namespace bench
