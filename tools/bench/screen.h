#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <vector>

#include "platform/sdl/window.h"
#include "programs/process.h"

namespace playtest {
class Driver;
}

namespace bench {

class FrameTimes {
public:
    /// Returns the seconds that `frame` took on that clock.
    double measure(clockid_t clock, const std::function<void()>& frame);
    /// Their mean, their 99th percentile and the worst.
    void report(benchmark::State& state);

private:
    std::vector<double> _seconds;
};

/// A window of 540 by 960 on a virtual display, where the processor does the drawing. It must outlive the
/// game that it shows.
class Screen {
public:
    /// First times the window while it is empty.
    Screen();

    void show(playtest::Driver& player);
    /// Lets a second go by, for the driver to compile its shaders.
    void settle(playtest::Driver& player);
    /// Plays a frame and presents it. Returns the seconds that this took.
    double measure(const std::function<void()>& frame);
    void report(benchmark::State& state);

private:
    class CountingRenderer;

    test::VirtualDisplay _display;
    platform::Window _window{"Murko", {540, 960}};
    FrameTimes _times;
    double _empty_seconds = 0;
    double _processor_seconds = 0;
    int _most_draw_calls = 0;
};

}  // namespace bench
