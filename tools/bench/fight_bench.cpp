#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <numeric>

#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "run/gameUtil.h"
#include "support/run_start.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr int fightFrames = 60 * 60 * 10;

/// The thread's own time, so that other programs on the machine do not show up as slow frames.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

/// Ten minutes of turn after turn, a frame an iteration: all that the game does in it except drawing.
/// The budget is 0.15 ms on average and 1 ms at the 99th percentile.
void FightFrame(benchmark::State& state, int heroCode, int floor) {
    playtest::Driver player({.scene = "lobby", .fps = 60});
    test::enter_run(player, {.hero = heroCode});
    hero& fighter = *hero::instance();
    // Neither a death nor a level-up may stop the fight with its pop-up.
    game::instance()->bl_debug_immortal = true;
    fighter.maxExp = std::numeric_limits<int>::max();
    stageFight(player, floor);

    std::vector<double> frames;
    int shots = 0;
    for ([[maybe_unused]] auto frame : state) {
        if (game::instance()->bl_pause) player.tap("bt_skip");  // the offer of a skill or a card
        if (fighter.canControl() && !livingMonster()) stageFight(player, floor);
        const double start = cpuSeconds();
        if (fighter.canControl()) {
            attack(fighter, *livingMonster());
            ++shots;
        }
        player.step();
        frames.push_back(cpuSeconds() - start);
        state.SetIterationTime(frames.back());
    }

    std::ranges::sort(frames);
    state.counters["mean_ms"] = 1000 * std::reduce(frames.begin(), frames.end()) / fightFrames;
    state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = 1000 * frames.back();
    state.counters["shots"] = shots;
    if (!player.take_errors().empty()) state.SkipWithError("the game logged an error");
}

void perFrame(benchmark::internal::Benchmark* fight) {
    fight->Iterations(fightFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(FightFrame, knight, 0, 3)->Apply(perFrame);
BENCHMARK_CAPTURE(FightFrame, mage, 2, 3)->Apply(perFrame);
BENCHMARK_CAPTURE(FightFrame, ranger_boss, 3, 5)->Apply(perFrame);

}  // namespace
}  // namespace murko
