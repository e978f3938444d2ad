/*
 * Times TextBlock::set with a kept block, with a new block on kept fonts, and with both block and
 * fonts new. What is built inside a timed loop is part of its cost, so moving a declaration across
 * the loop changes what is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/text/fonts.h"
#include "engine/text/text_block.h"

namespace {

using namespace engine;

constexpr const char* description =
    "<size=42>Ember Blade</size>\nOn every third hit, throws a fireball that deals "
    "<color=#00ffffff>128 → 142</color> magical damage and costs <sprite name=mpCost>12.";
constexpr TextStyle style{.min_size = 20, .wrap = true};
constexpr Rect box{0, 0, 500, 140};

/// What a label that is set every frame costs.
void text_unchanged(benchmark::State& state) {
    Application application;
    TextBlock block;
    for ([[maybe_unused]] auto step : state) block.set(application.system<Fonts>(), description, style, box);
}
BENCHMARK(text_unchanged);

// The block is a temporary, so no pass starts with the text of the one before, while the
// application's Fonts stay.
void text_changed(benchmark::State& state) {
    Application application;
    for ([[maybe_unused]] auto step : state)
        TextBlock().set(application.system<Fonts>(), description, style, box);
}
BENCHMARK(text_changed)->Unit(benchmark::kMicrosecond);

/// With the opening of the Latin and Korean fonts.
void text_first_korean(benchmark::State& state) {
    for ([[maybe_unused]] auto step : state) {
        Fonts fonts;
        fonts.set_language("ko");
        TextBlock().set(fonts, "뒤로 당겼다 놓으면 영웅이 벽에 튕기고 바위를 부숩니다. 15%", style, box);
    }
}
BENCHMARK(text_first_korean)->Unit(benchmark::kMicrosecond);

}  // namespace
