/*
 * Splits the time of each frame into the game's share and the drawing's, and files it under the
 * screen that is counted at the moment. show() gives the application a renderer that forwards to
 * the real one and adds up its time in `_rendering`. measure() subtracts that sum's growth and the
 * time of presenting from the whole frame. report() and report_screens() then turn the recorded
 * times into counters and a table, and need at least one measured frame to say anything useful.
 */
#include "screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <utility>

#include "../probe/figures.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/scene/application.h"
#include "platform/gles/gles_renderer.h"
#include "playtest/driver.h"

namespace bench {

using probe::seconds_on;

double FrameTimes::measure(clockid_t clock, const std::function<void()>& frame) {
    const double start = seconds_on(clock);
    frame();
    return _seconds.emplace_back(seconds_on(clock) - start);
}

double FrameTimes::mean() const {
    return std::reduce(_seconds.begin(), _seconds.end()) / static_cast<double>(_seconds.size());
}

// Needs at least one recorded time, as do worst_index() and percentile().
double FrameTimes::worst() const { return *std::ranges::max_element(_seconds); }

size_t FrameTimes::worst_index() const {
    // Of equal times the first wins.
    return static_cast<size_t>(std::ranges::max_element(_seconds) - _seconds.begin());
}

double FrameTimes::percentile(double share) const {
    // Sorts a copy, because worst_index() and at() rely on the order in which the frames were
    // played.
    std::vector<double> sorted = _seconds;
    std::ranges::sort(sorted);
    // The index is rounded down: of 180 times, a share of 0.99 gives 178, the second longest. The
    // share must stay below 1, or the index passes the end.
    return sorted[static_cast<size_t>(static_cast<double>(sorted.size()) * share)];
}

void FrameTimes::report(benchmark::State& state, const std::string& prefix) {
    state.counters[prefix + "mean_ms"] = 1000 * mean();
    state.counters[prefix + "p99_ms"] = 1000 * percentile(0.99);
    state.counters[prefix + "worst_ms"] = 1000 * worst();
}

namespace {

/// Adds to `spent` what `call` takes on both clocks.
template <typename Call>
auto timed(Screen::Spent& spent, Call&& call) {
    const double wall = seconds_on(CLOCK_MONOTONIC), thread = seconds_on(CLOCK_THREAD_CPUTIME_ID);
    // The destructor adds the times after the call has returned, so one body serves calls with and
    // without a result.
    struct Add {
        Screen::Spent& spent;
        double wall, thread;
        ~Add() {
            spent.wall += seconds_on(CLOCK_MONOTONIC) - wall;
            spent.thread += seconds_on(CLOCK_THREAD_CPUTIME_ID) - thread;
        }
    } add{spent, wall, thread};
    return call();
}

}  // namespace

// Holds references into the Screen that made it, which is why the Screen must outlive the
// application.
class Screen::CountingRenderer final : public engine::Renderer {
public:
    CountingRenderer(int& most_draw_calls, Spent& spent) : _most_draw_calls(most_draw_calls), _spent(spent) {}

    void render(const engine::Frame& frame) override {
        _most_draw_calls = std::max(_most_draw_calls, frame.draw_calls());
        timed(_spent, [&] { _renderer.render(frame); });
    }
    // Left untimed: it runs once in show(), before any frame is measured.
    void warm_up(engine::Vec2i size) { _renderer.warm_up(size); }
    bool prepare(const engine::Texture& texture, Clock::time_point until) override {
        return timed(_spent, [&] { return _renderer.prepare(texture, until); });
    }
    void prepare_soon(const engine::Texture& texture) override {
        timed(_spent, [&] { _renderer.prepare_soon(texture); });
    }

private:
    platform::GlesRenderer _renderer;
    int& _most_draw_calls;
    Spent& _spent;
};

Screen::Screen() {
    constexpr int frames = 60;
    const double start = seconds_on(CLOCK_MONOTONIC);
    // The average cost of clearing and presenting alone, reported as `empty_ms` to set the other
    // figures against.
    for (int i = 0; i < frames; ++i) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _window.present();
    }
    _empty_seconds = (seconds_on(CLOCK_MONOTONIC) - start) / frames;
}

void Screen::show(playtest::Driver& player) { show(player.app()); }

void Screen::show(engine::Application& app) {
    const auto renderer = std::make_shared<CountingRenderer>(_most_draw_calls, _rendering);
    renderer->warm_up(_window.fit().size);  // before the first frame, as the game's own loop does
    app.provide<engine::Renderer>(renderer);
    app.set_spreads_work(true);  // as on a phone, though the clock is fixed
    _starting = &app;
}

// The scene is asked for after the renderer is handed over, so its pictures are readied before the first
// frame, as the game's own loop does once it has both.
void Screen::before_first_frame() {
    // The exchange clears `_starting`, so the pictures are readied once, by whichever of settle()
    // and measure() comes first.
    if (_starting) engine::prepare_scene_pictures(std::exchange(_starting, nullptr)->scene_to_enter());
}

void Screen::settle(playtest::Driver& player) {
    before_first_frame();
    for (int i = 0; i < 60; ++i) {
        player.step();
        present();
    }
    // Forgets the draw calls of the warm-up frames. `_rendering` may keep its sum, since measure()
    // only uses differences.
    _most_draw_calls = 0;
}

// As the game's own loop: a frame that held its picture leaves the last one in the window.
void Screen::present() {
    if (!engine::app().picture_held()) _window.present();
}

double Screen::measure(const std::function<void()>& frame) {
    // Comes before the clocks and the copy of `_rendering`, so that readying the pictures counts
    // to no frame.
    before_first_frame();
    const double start = seconds_on(CLOCK_PROCESS_CPUTIME_ID);
    const Spent rendered = _rendering;
    Spent whole, presenting;
    const double seconds = _times.measure(CLOCK_MONOTONIC, [&] {
        timed(whole, [&] {
            frame();
            timed(presenting, [&] { present(); });
        });
    });
    // This clock adds up all threads of the process, so it can exceed the wall's time.
    _processor_seconds += seconds_on(CLOCK_PROCESS_CPUTIME_ID) - start;
    // Switches screens before the times are filed below, so that the frame which entered the scene
    // goes to the new screen.
    if (!_next_scene.empty() && engine::app().scene_name() == _next_scene) {
        begin(_next_screen);
        _next_scene.clear();
    }
    // A frame of 20 ms with 5 ms of presenting and 9 ms in the renderer leaves the game 6 ms.
    const double own = seconds - presenting.wall - (_rendering.wall - rendered.wall);
    const double drawing_thread = presenting.thread + (_rendering.thread - rendered.thread);
    const double own_thread = whole.thread - drawing_thread;
    _own.add(own);
    _own_thread.add(own_thread);
    // Without a current screen the frame still counts in the overall times. The four lists grow
    // together, so one index means the same frame in each.
    if (_current != none) {
        _screens[_current].whole.add(seconds);
        _screens[_current].own.add(own);
        _screens[_current].own_thread.add(own_thread);
        _screens[_current].drawing_thread.add(drawing_thread);
    }
    return seconds;
}

void Screen::begin(const std::string& screen) {
    const auto known = std::ranges::find(_screens, screen, &ScreenFrames::name);
    // An index survives the growth of the vector. For a new name it equals the old size, which is
    // where push_back puts the entry; a known name goes on with its earlier frames.
    _current = static_cast<size_t>(known - _screens.begin());
    if (known == _screens.end()) _screens.push_back({screen});
    // Cancels a pending begin_in_scene(), so that one has to be called after begin().
    _next_scene.clear();
}

void Screen::begin_in_scene(const std::string& screen, const std::string& scene) {
    _next_screen = screen;
    _next_scene = scene;
}

void Screen::report(benchmark::State& state) {
    _times.report(state);
    _own.report(state, "own_");
    _own_thread.report(state, "own_thread_");
    // Divided by the benchmark's iterations, not by the frames: an iteration that plays many
    // frames shows their total.
    state.counters["all_cores_ms"] = {1000 * _processor_seconds, benchmark::Counter::kAvgIterations};
    state.counters["empty_ms"] = 1000 * _empty_seconds;
    state.counters["draw_calls"] = _most_draw_calls;
}

void Screen::report_screens(benchmark::State& state) {
    double highest = 0;
    std::printf("%-24s %7s %8s %9s %8s %11s %6s %8s %11s %6s %8s %6s\n", "screen", "frames", "mean_ms",
                "worst_ms", "over", "own_worst", "at", "its_own", "thread_worst", "at", "drawing", "at");
    for (const ScreenFrames& screen : _screens) {
        // A screen may have been begun without any frame ending in it, and then has no mean or
        // worst.
        if (screen.whole.empty()) continue;
        // A worst frame of 30 ms against a mean of 20 ms gives 1.50.
        const double over = screen.whole.worst() / screen.whole.mean();
        highest = std::max(highest, over);
        // The frame that was worst as a whole; `its_own` looks up the game's share of that same
        // frame, while `own_worst` may come from another.
        const size_t at = screen.whole.worst_index();
        std::printf("%-24s %7zu %8.1f %9.1f %8.2f %11.2f %6zu %8.2f %11.2f %6zu %8.2f %6zu\n",
                    screen.name.c_str(), screen.whole.count(), 1000 * screen.whole.mean(),
                    1000 * screen.whole.worst(), over, 1000 * screen.own.worst(), at,
                    1000 * screen.own.at(at), 1000 * screen.own_thread.worst(),
                    screen.own_thread.worst_index(), 1000 * screen.drawing_thread.worst(),
                    screen.drawing_thread.worst_index());
    }
    std::fflush(stdout);
    state.counters["worst_over_mean"] = highest;
}

}  // namespace bench
