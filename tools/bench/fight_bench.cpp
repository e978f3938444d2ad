#include <benchmark/benchmark.h>

#include <limits>

#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "run/gameUtil.h"
#include "screen.h"
#include "support/run_start.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

enemy* livingMonster() {
    for (const Object* found : engine::find_all_with_tag("enemy")) {
        if (enemy* monster = found->get<enemy>(); !monster->bl_death()) return monster;
    }
    return nullptr;
}

/// A new floor without fog and with every monster awake, which is as busy as a floor gets.
void stageFight(playtest::Driver& player, int floor) {
    game::set_bossIsDeathSave(false);
    game::instance()->moveToFloor(floor);
    player.step(2);
    for (const Cell cell : map::getCircle({map::cx, map::cy}, map::maxCy))
        map::instance()->unveilCell(cell, false);
    map::instance()->checkEnemyVeil();
    for (const Object* found : engine::find_all_with_tag("enemy")) found->get<enemy>()->set_alert(true);
}

/// Uses the first skill when it is ready, and shoots at the monster from close by.
void attack(hero& fighter, const enemy& target) {
    const Vec2 goal = target.position().xy();
    fighter.object().set_position(gameUtil::findEnemySpawnPos(goal, 0.2f));
    const Ref<Object> skill = hero_equip::instance()->ar_skillSlot[0];
    if (skill->get<equip>()->bl_canSkill()) skill->send("useSkill");
    fighter.startShot(normalized(goal - fighter.position().xy()), 1);
}

/// Turn after turn against floors full of monsters.
class Fight {
public:
    Fight(playtest::Driver& player, const test::RunOptions& run, int floor) : _player(player), _floor(floor) {
        test::enter_run(player, run);
        // Neither a death nor a level-up may stop the fight with its pop-up.
        game::instance()->bl_debug_immortal = true;
        hero::instance()->maxExp = std::numeric_limits<int>::max();
        stageFight(player, floor);
    }

    /// What is not part of the fight, and so is not timed.
    void prepareFrame() {
        if (game::instance()->bl_pause) _player.tap("bt_skip");  // the offer of a skill or a card
        if (hero::instance()->canControl() && !livingMonster()) stageFight(_player, _floor);
    }

    void playFrame() {
        if (hero::instance()->canControl()) attack(*hero::instance(), *livingMonster());
        _player.step();
    }

private:
    playtest::Driver& _player;
    int _floor;
};

/// Ten minutes, a frame an iteration: all that the game does in it except drawing.
/// The budget is 0.15 ms on average and 1 ms at the 99th percentile.
void FightFrame(benchmark::State& state, int heroCode, int floor) {
    playtest::Driver player({.scene = "lobby", .fps = 60});
    Fight fight(player, {.hero = heroCode}, floor);
    bench::FrameTimes times;
    for ([[maybe_unused]] auto frame : state) {
        fight.prepareFrame();
        state.SetIterationTime(times.measure(CLOCK_THREAD_CPUTIME_ID, [&] { fight.playFrame(); }));
    }
    times.report(state);
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}

void tenMinutes(benchmark::internal::Benchmark* fight) {
    fight->Iterations(60 * 60 * 10)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(FightFrame, knight, 0, 3)->Apply(tenMinutes);
BENCHMARK_CAPTURE(FightFrame, mage, 2, 3)->Apply(tenMinutes);
BENCHMARK_CAPTURE(FightFrame, ranger_boss, 3, 5)->Apply(tenMinutes);

/// Fifteen seconds at the top difficulty, shown in a window. The budget is 16.7 ms and 100 draw calls.
void FightInWindow(benchmark::State& state) {
    const int act = static_cast<int>(state.range(0));
    bench::Screen screen;
    playtest::Driver player({.scene = "lobby", .fps = 60});
    screen.show(player);
    Fight fight(player,
                {.hero = 2,
                 .world = (act - 1) / core::maxAct + 1,
                 .difficult = core::maxDifficult,
                 .act = (act - 1) % core::maxAct + 1},
                static_cast<int>(state.range(1)));
    screen.settle(player);
    for ([[maybe_unused]] auto frame : state) {
        fight.prepareFrame();
        state.SetIterationTime(screen.measure([&] { fight.playFrame(); }));
    }
    screen.report(state);
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}
BENCHMARK(FightInWindow)
    ->ArgNames({"act", "floor"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {13, 15}})
    ->Iterations(60 * 15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murko
