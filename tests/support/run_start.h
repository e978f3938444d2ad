#pragma once

#include "playtest/driver.h"
#include "record/core.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"

namespace test {

struct RunOptions {
    int hero = 1;
    int world = 1, difficult = 0, act = 1;
    bool tutorial = false;  ///< the record's very first run
};

/// Steps until the game scene has built or restored its floor.
inline void wait_for_floor(playtest::Driver& player) {
    using namespace murko;
    player.wait_until([] { return game::instance() && game::instance()->totalUnitN() > 0; }, "the floor");
    player.step(3);
}

/// From the lobby to the hero's first turn on floor 1, past the intro story.
inline void enter_run(playtest::Driver& player, const RunOptions& options = {}) {
    using namespace murko;
    player.wait_until([] { return bool(core::instance()); }, "the lobby");
    player.step(2);
    const Ref<core> record = core::instance();
    if (!options.tutorial && core::totalPlayCount() == 0) core::set_totalPlayCount(1);
    record->selectHero(options.hero);
    record->startGame(record->selectedHeroPre(), options.world, options.difficult, options.act, false);
    wait_for_floor(player);
    if (storyCut::instance()->isActive()) storyCut::instance()->next();
    player.step();
}

/// From the lobby of a new start to the saved floor.
inline void continue_run(playtest::Driver& player) {
    using namespace murko;
    player.wait_until([] { return bool(core::instance()); }, "the lobby");
    player.step(2);
    core::instance()->continueGame();
    wait_for_floor(player);
}

inline void restart_and_continue(playtest::Driver& player) {
    player.restart();
    continue_run(player);
}

}  // namespace test
