/*
 * Times physics casts, path finding and animated frames in scenes built in code. The three floor
 * benchmarks share scatter_blocks(), whose fixed seed asks for the same 300 obstacles each time.
 * Every benchmark creates its Application first, builds its scene and only then enters the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/content/resources.h"
#include "engine/nav/nav_grid.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// Must match the layer that scatter_blocks() sets, or the casts and the grid would miss the
// blocks.
constexpr LayerMask blocks = LayerMask::of(10);
constexpr Vec2 corner{2.75f, 5};

/// 300 blocks scattered over a floor, away from two opposite corners.
NavGrid& scatter_blocks() {
    Random random(1);
    for (std::set<std::pair<int, int>> taken; taken.size() < 300;) {
        const Vec2i cell{random.integer(-11, 12), random.integer(-20, 21)};
        // Cells are 0.25 wide, so `corner` is cell (11, 20), whose sum is 31, and its opposite has
        // -31: sums beyond 28 either way stay free. A cell drawn twice fails the emplace and is
        // drawn again.
        if (std::abs(cell.x + cell.y) > 28 || !taken.emplace(cell.x, cell.y).second) continue;
        Object& block = Object::create("block");
        block.set_layer(10);
        block.set_position(to_vec2(cell) * 0.25f);
        block.add<BoxCollider>().set_size({0.25f, 0.25f});
    }
    NavGrid& grid = Object::create("grid").add<NavGrid>();
    grid.obstacles = blocks;
    return grid;
}

void circle_cast(benchmark::State& state, float reach) {
    Application application;
    scatter_blocks();
    Random random(2);
    std::vector<std::pair<Vec2, Vec2>> casts;
    while (casts.size() < 1024) {
        const Vec2 origin = corner * Vec2{random.real(-1, 1), random.real(-1, 1)};
        // Origins inside a block are dropped. All casts are drawn up front, which keeps the random
        // numbers out of the time.
        if (!physics().any_in_circle(origin, 0, blocks)) casts.emplace_back(origin, random.in_unit_circle());
    }
    size_t next = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = casts[next++ % 1024];
        benchmark::DoNotOptimize(physics().circle_cast(origin, 0.045f, direction, reach, blocks));
    }
}
BENCHMARK_CAPTURE(circle_cast, one_cell, 0.25f);
BENCHMARK_CAPTURE(circle_cast, aim_guide, 7.0f);

void path_corner_to_corner(benchmark::State& state) {
    Application application;
    NavGrid& grid = scatter_blocks();
    const std::vector<Vec2> path = grid.find_path(-corner, corner);
    // Checked once before the loop, since a shut-off corner would time a failed search. After the
    // error the loop runs no rounds.
    if (path.empty() || path.back() != corner) state.SkipWithError("the far corner is shut off");
    for (auto _ : state) benchmark::DoNotOptimize(grid.find_path(-corner, corner));
}
BENCHMARK(path_corner_to_corner);

void path_grid_rescan(benchmark::State& state) {
    Application application;
    NavGrid& grid = scatter_blocks();
    for (auto _ : state) grid.rescan();
}
BENCHMARK(path_grid_rescan);

void frame_with_20_running_models(benchmark::State& state) {
    Application application;
    application.resources().add_file("runner.yaml", R"(
Animator:
  animations:
    idle:
      length: 0.5
      loop: true
      parts:
        body: {y: [0, 0.02, 0, 0.02, 0], rx: 8}
        head: {ry: [-5, 5, -5]}
        armL, legR: {rx: [30, -30, 30]}
        armR, legL: {rx: [-30, 30, -30]}
children:
  body: {children: {head: {}, armL: {}, armR: {}, legL: {}, legR: {}}}
)");
    for (int i = 0; i < 20; ++i) instantiate(Template::load("runner"));
    for (auto _ : state) application.frame();
}
BENCHMARK(frame_with_20_running_models);

}  // namespace
}  // namespace engine
