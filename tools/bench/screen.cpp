#include "screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>

#include "../probe/figures.h"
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

void FrameTimes::report(benchmark::State& state) {
    std::ranges::sort(_seconds);
    state.counters["mean_ms"] =
        1000 * std::reduce(_seconds.begin(), _seconds.end()) / static_cast<double>(_seconds.size());
    state.counters["p99_ms"] = 1000 * _seconds[_seconds.size() * 99 / 100];
    state.counters["worst_ms"] = 1000 * _seconds.back();
}

class Screen::CountingRenderer final : public engine::Renderer {
public:
    explicit CountingRenderer(int& most_draw_calls) : _most_draw_calls(most_draw_calls) {}

    void render(const engine::Frame& frame) override {
        _most_draw_calls = std::max(_most_draw_calls, frame.draw_calls());
        _renderer.render(frame);
    }

private:
    platform::GlesRenderer _renderer;
    int& _most_draw_calls;
};

Screen::Screen() {
    constexpr int frames = 60;
    const double start = seconds_on(CLOCK_MONOTONIC);
    for (int i = 0; i < frames; ++i) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _window.present();
    }
    _empty_seconds = (seconds_on(CLOCK_MONOTONIC) - start) / frames;
}

void Screen::show(playtest::Driver& player) {
    player.app().provide<engine::Renderer>(std::make_shared<CountingRenderer>(_most_draw_calls));
}

void Screen::settle(playtest::Driver& player) {
    for (int i = 0; i < 60; ++i) {
        player.step();
        _window.present();
    }
    _most_draw_calls = 0;
}

double Screen::measure(const std::function<void()>& frame) {
    const double start = seconds_on(CLOCK_PROCESS_CPUTIME_ID);
    const double seconds = _times.measure(CLOCK_MONOTONIC, [&] {
        frame();
        _window.present();
    });
    _processor_seconds += seconds_on(CLOCK_PROCESS_CPUTIME_ID) - start;
    return seconds;
}

void Screen::report(benchmark::State& state) {
    _times.report(state);
    state.counters["all_cores_ms"] = {1000 * _processor_seconds, benchmark::Counter::kAvgIterations};
    state.counters["empty_ms"] = 1000 * _empty_seconds;
    state.counters["draw_calls"] = _most_draw_calls;
}

}  // namespace bench
