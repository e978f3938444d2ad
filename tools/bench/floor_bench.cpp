#include <benchmark/benchmark.h>

#include "support/run_start.h"

namespace murko {
namespace {

/// From the layout's file to a furnished, revealed floor, the old one's destruction included.
/// The budget is 5 ms.
void BuildFloor(benchmark::State& state, void (map::*load)()) {
    playtest::Driver player({.scene = "lobby"});
    test::enter_run(player);
    for ([[maybe_unused]] auto round : state) {
        (*map::instance().*load)();
        state.PauseTiming();
        player.step(2);
        state.ResumeTiming();
    }
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}
BENCHMARK_CAPTURE(BuildFloor, normal, &map::loadRandomNormalMap)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFloor, camp, &map::loadCampMap)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFloor, boss, &map::loadBossMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murko
