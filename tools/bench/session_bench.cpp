#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/scene/application.h"
#include "equipment/itemGenerator.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/outfit.h"
#include "playtest/driver.h"
#include "record/core.h"
#include "run/game.h"
#include "screen.h"
#include "support/run_start.h"

namespace murko {
namespace {

/// The game's share of the frames that change floors during a run, of the frames after them, which draw
/// the new floor whole for the first time, and of a run's first two frames. They stay in their screens' rows.
class FloorChanges {
public:
    void measure(bench::Screen& screen, const std::function<void()>& frame) {
        const int before = floor();
        const bool was_in_run = engine::app().scene_name() == "game";
        screen.measure(frame);
        const int after = floor();
        if (_after_start) note(_run_seconds, screen);
        _after_start = !was_in_run && engine::app().scene_name() == "game";
        if (_after_start) note(_run_starts, screen);
        if (_after_change) note(_after, screen);
        _after_change = before != 0 && after != 0 && after != before;
        if (_after_change) note(_changes, screen);
    }

    void print() const {
        std::printf("%-24s %7s %11s %11s %12s %12s\n", "floor changes", "frames", "own_mean", "own_worst",
                    "thread_mean", "thread_worst");
        for (const auto& [name, frames] : {std::pair{"the change", &_changes},
                                           {"the frame after", &_after},
                                           {"a run's first", &_run_starts},
                                           {"a run's second", &_run_seconds}}) {
            if (frames->own.empty()) continue;
            std::printf("%-24s %7zu %11.2f %11.2f %12.2f %12.2f\n", name, frames->own.count(),
                        1000 * frames->own.mean(), 1000 * frames->own.worst(), 1000 * frames->thread.mean(),
                        1000 * frames->thread.worst());
        }
        std::fflush(stdout);
    }

private:
    struct Frames {
        bench::FrameTimes own, thread;
    };

    /// The floor that the run stands on, or 0 outside a run.
    static int floor() { return game::instance() ? game::offsetCurrentFloor() : 0; }
    static void note(Frames& frames, const bench::Screen& screen) {
        frames.own.add(screen.last_own());
        frames.thread.add(screen.last_own_thread());
    }

    Frames _changes, _after, _run_starts, _run_seconds;
    bool _after_change = false;
    bool _after_start = false;
};

/// A game whose every frame, from its first, is drawn in the window and timed.
struct Shown {
    explicit Shown(bench::Screen& screen)
        : player(
              {.fps = 60,
               .prepare = [&screen](engine::Application& app) { screen.show(app); },
               .around_frame =
                   [this, &screen](const std::function<void()>& frame) { changes.measure(screen, frame); }}) {
    }

    FloorChanges changes;
    playtest::Driver player;
};

constexpr int second = 60;

void waitForLobby(playtest::Driver& player) {
    player.wait_until([&] { return player.app().scene_name() == "lobby" && core::instance(); }, "the lobby");
}

/// The first start's lobby for a second, a screen of its own since it opens with the hero choice over it,
/// then a second start, after the first has picked a hero, with a full bag, and its lobby for a second.
void startInLobby(bench::Screen& screen, playtest::Driver& player) {
    screen.begin_in_scene("first lobby", "lobby");
    waitForLobby(player);
    player.step(second);
    if (core::totalPlayCount() == 0) core::set_totalPlayCount(1);
    for (int i = 0; i < 100; ++i)
        itemGenerator::instance()->makeRandomItem(&*core::instance()->box_wear_inven, i / 2 + 1, -1, "", -1,
                                                  -1);
    screen.begin("start");
    screen.begin_in_scene("lobby after start", "lobby");
    player.restart();
    waitForLobby(player);
    player.step(second);
}

/// Each page of the lobby, and each pop-up, opened from the home page and closed again.
void openEveryScreen(bench::Screen& screen, playtest::Driver& player) {
    const auto open = [&](const std::string& name, const std::string& button) {
        screen.begin(name);
        player.tap(button);
        player.step(second);
    };
    const auto openPopUp = [&](const std::string& name, const std::string& button) {
        open(name, button);
        player.back();
        player.step(second / 2);
    };
    for (const char* page : {"equipment", "rune", "shop", "home"}) open(page, std::string("menu/bt_") + page);
    openPopUp("quests", "menu/bt_quest");
    openPopUp("heroes", "home/actions/bt_heroes");
    openPopUp("guide", "home/bt_dictionary");
    openPopUp("account", "top/bt_account");
    open("options", "top/bt_option");
    openPopUp("languages", "bt_language");
    player.back();
    player.step(second / 2);
    open("equipment", "menu/bt_equipment");
    openPopUp("item", "inventory/stage/worn/slot0");
    openPopUp("anvil", "inventory/stage/bt_anvil");
    open("home", "menu/bt_home");
}

std::string floorName(int act, int floor) {
    return "act " + std::to_string(act) + " floor " + std::to_string(floor);
}

test::RunOptions actRun(int act) {
    return {.hero = 2,
            .world = (act - 1) / core::maxAct + 1,
            .difficult = core::maxDifficult,
            .act = (act - 1) % core::maxAct + 1};
}

void backToLobby(bench::Screen& screen, playtest::Driver& player) {
    screen.begin("loading");
    game::instance()->exitToLobby();
    waitForLobby(player);
    screen.begin("home");
    player.step(second);
}

/// The first open of each lobby page and pop-up, and the first two seconds of floors 1, 5, 13 and 15
/// of every act. Each screen's worst frame should stay within twice its mean, and the game's own share
/// of every frame under 4 ms.
void FirstOpens(benchmark::State& state) {
    bench::Screen screen;
    screen.begin("first start");  // up to its lobby, from the game's very first frame
    Shown shown(screen);
    playtest::Driver& player = shown.player;
    startInLobby(screen, player);
    for ([[maybe_unused]] auto round : state) {
        openEveryScreen(screen, player);
        for (int act = 1; act <= 2 * core::maxAct; ++act) {
            screen.begin("loading");
            test::enter_run(player, actRun(act));
            game::instance()->bl_debug_immortal = true;
            for (const int floor : {1, 5, 13, 15}) {
                screen.begin(floorName(act, floor));
                if (floor > 1) game::instance()->moveToFloor(floor);
                player.step(2 * second);
            }
            backToLobby(screen, player);
        }
    }
    screen.report(state);
    screen.report_screens(state);
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}
BENCHMARK(FirstOpens)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The bot plays from the first floor until the first boss is down.
void playFirstBoss(bench::Screen& screen, playtest::Driver& player) {
    screen.begin("loading");
    test::enter_run(player, {.hero = 0});
    playtest::Bot bot(player, {.immortal = true});
    bot.play([&] {
        const int floor = game::realCurrentFloor();
        screen.begin("floor " + std::to_string(floor));
        return floor > core::bossFloorGap;
    });
    backToLobby(screen, player);
}

/// A whole session: the start, every lobby page once, a run through the first boss, the lobby again
/// and a second run.
void Session(benchmark::State& state) {
    bench::Screen screen;
    screen.begin("first start");  // up to its lobby, from the game's very first frame
    Shown shown(screen);
    playtest::Driver& player = shown.player;
    for ([[maybe_unused]] auto round : state) {
        startInLobby(screen, player);
        openEveryScreen(screen, player);
        playFirstBoss(screen, player);
        playFirstBoss(screen, player);
    }
    screen.report(state);
    screen.report_screens(state);
    shown.changes.print();
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}
BENCHMARK(Session)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace murko
