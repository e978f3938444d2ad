#include <benchmark/benchmark.h>

#include <map>

#include "../probe/figures.h"
#include "equipment/itemGenerator.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/outfit.h"
#include "playtest/driver.h"
#include "record/core.h"
#include "screen.h"

namespace murko {
namespace {

using Figures = std::map<std::string, double>;

/// What the probe printed, and as "ready" the seconds that it took to get ready. Throws when it fails.
Figures runProbe(const std::string& name, const std::string& arguments = "") {
    const std::string command = "SDL_AUDIODRIVER=dummy exec '" + test::program(name) + "' " + arguments;
    const double start = probe::seconds_on(CLOCK_MONOTONIC);
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + name);
    Figures figures;
    char word[64];
    for (double value = 0; std::fscanf(output, "%63s %lf", word, &value) == 2;) figures[word] = value;
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    figures["ready"] = figures["ready_at"] - start;
    return figures;
}

/// From the start of the process until the lobby answers. The budget for `above_empty_ms` is 200.
void StartToLobby(benchmark::State& state) {
    const test::VirtualDisplay display;
    const test::ScratchFolder folder;
    const auto startGame = [&] { return runProbe("probe_game", "start '" + folder / "data" + "'"); };
    if (state.range(0) == 0) startGame();
    for ([[maybe_unused]] auto round : state) {
        const Figures empty = runProbe("probe_empty");
        const Figures game = startGame();
        state.SetIterationTime(game.at("ready"));
        state.counters["empty_ms"] = 1000 * empty.at("ready");
        state.counters["above_empty_ms"] = 1000 * (game.at("ready") - empty.at("ready"));
        state.counters["all_cores_above_ms"] =
            1000 * (game.at("processor_time") - empty.at("processor_time"));
    }
}
BENCHMARK(StartToLobby)
    ->ArgName("first_install")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->Repetitions(9)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// In MiB. The budget for `above_empty` is 80. The growth counts from the fourth run, when every hero has
/// played.
void MemoryOverTenRuns(benchmark::State& state) {
    const test::VirtualDisplay display;
    for ([[maybe_unused]] auto round : state) {
        const Figures empty = runProbe("probe_empty");
        const Figures game = runProbe("probe_game", "runs");
        state.counters["empty"] = empty.at("resident_empty");
        state.counters["above_empty"] = game.at("highest_in_run") - empty.at("resident_empty");
        state.counters["private_above_empty"] = game.at("private_10") - empty.at("private_empty");
        state.counters["growth_1_to_4"] = game.at("resident_4") - game.at("resident_1");
        state.counters["growth_4_to_10"] = game.at("resident_10") - game.at("resident_4");
    }
}
BENCHMARK(MemoryOverTenRuns)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Three seconds from the tap on a page's button, with a full bag. The budget is 16.7 ms.
void LobbyInWindow(benchmark::State& state, const std::string& button) {
    bench::Screen screen;
    playtest::Driver player({.scene = "lobby", .fps = 60});
    player.restart();  // a first start has the choice of a hero open
    player.step(2);
    for (int i = 0; i < 100; ++i)
        itemGenerator::instance()->makeRandomItem(&*core::instance()->box_wear_inven, i / 2 + 1, -1, "", -1,
                                                  -1);
    screen.show(player);
    screen.settle(player);
    player.press(player.widget(button).rect.center());
    player.send(engine::input_event::Finger{0, engine::TouchPhase::ended,
                                            player.screen_position(player.widget(button).rect.center())});
    for ([[maybe_unused]] auto frame : state) state.SetIterationTime(screen.measure([&] { player.step(); }));
    screen.report(state);
}

void threeSeconds(benchmark::internal::Benchmark* page) {
    page->Iterations(60 * 3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(LobbyInWindow, home, "menu/bt_home")->Apply(threeSeconds);
BENCHMARK_CAPTURE(LobbyInWindow, equipment, "menu/bt_equipment")->Apply(threeSeconds);
BENCHMARK_CAPTURE(LobbyInWindow, runes, "menu/bt_rune")->Apply(threeSeconds);
BENCHMARK_CAPTURE(LobbyInWindow, shop, "menu/bt_shop")->Apply(threeSeconds);
BENCHMARK_CAPTURE(LobbyInWindow, quests, "menu/bt_quest")->Apply(threeSeconds);

/// A whole act without a display, the bot's thinking included. `times_real` should reach 100.
void BotPlaysAct(benchmark::State& state) {
    playtest::Driver player({.scene = "lobby", .fps = 60});
    playtest::set_out(player, {.hero = 2, .stage = static_cast<int>(state.range(0)), .gear = 4});
    playtest::Bot bot(player, {.immortal = true});
    for ([[maybe_unused]] auto round : state) bot.play();
    state.counters["times_real"] = {bot.report().seconds, benchmark::Counter::kIsRate};
    if (bot.report().outcome != playtest::Outcome::cleared) state.SkipWithError("the act was not cleared");
}
BENCHMARK(BotPlaysAct)->ArgName("stage")->Arg(0)->Arg(8)->Arg(17)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace murko
