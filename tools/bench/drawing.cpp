/*
 * Measures the cost of a sample floor in layers: whole frames through the GLES renderer, the
 * compose step alone, and frames with no renderer provided. Each benchmark builds its own
 * FloorScene before the timed loop, so setup is not counted.
 */
#include "engine/draw/drawing.h"

#include <benchmark/benchmark.h>

#include "platform/gles/gles_renderer.h"
#include "platform/headless/offscreen_context.h"
#include "support/sample_floor.h"

namespace {

using namespace engine;
using Smoothing = platform::GlesRenderer::Smoothing;

struct FloorScene {
    FloorScene() {
        test::build_sample_floor();
        application.frame();
    }

    // Built before the constructor's body runs, although declared below it, so the sample floor
    // finds an application.
    Application application{{.resource_roots = build_settings().resource_roots(), .seed = 1}};
};

/// Whole frames at 540 by 960, each waited for. The budget is 12 ms and 60 draw calls, unsmoothed.
void draw_floor(benchmark::State& state, Smoothing smoothing) {
    // Declared before the scene because locals are destroyed in reverse order: the context must
    // outlive the renderer.
    const platform::OffscreenContext context({540, 960});
    FloorScene scene;
    scene.application.provide<Renderer>(std::make_shared<platform::GlesRenderer>(smoothing));
    const auto frame = [&] {
        scene.application.frame();
        context.finish();
    };
    frame();  // the driver compiles its shaders here
    for ([[maybe_unused]] auto step : state) frame();
    // Composed once more after the timed loop, just to read the counters.
    const Frame& drawn = scene.application.system<Drawing>().compose();
    state.counters["draw_calls"] = drawn.draw_calls();
    state.counters["triangles"] = static_cast<double>(drawn.indices.size()) / 3;
}
BENCHMARK_CAPTURE(draw_floor, plain, Smoothing::off)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(draw_floor, smoothed, Smoothing::on)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The engine's share of that: culling, lighting and batching.
void compose_floor(benchmark::State& state) {
    FloorScene scene;
    for ([[maybe_unused]] auto step : state) scene.application.system<Drawing>().compose();
}
BENCHMARK(compose_floor)->Unit(benchmark::kMillisecond);

void floor_without_renderer(benchmark::State& state) {
    FloorScene scene;
    for ([[maybe_unused]] auto step : state) scene.application.frame();
}
BENCHMARK(floor_without_renderer)->Unit(benchmark::kMicrosecond);

}  // namespace
