#pragma once

#include "run/floor/layout.h"
#include "support/play_fixture.h"
#include "support/run_start.h"

namespace test {

/// For tests that take place on a floor of the real game.
class RunTest : public PlayTest {
protected:
    playtest::Driver& start_run(const RunOptions& options = {}, playtest::Settings settings = {}) {
        settings.scene = "lobby";
        playtest::Driver& driver = start(std::move(settings));
        enter_run(driver, options);
        return driver;
    }

    /// Replaces the floor by one with these blocks, its entrance and its exit, and nothing else on it.
    void build_bare_floor(murko::map::grid codes) {
        using namespace murko;
        const Ref<map> floor = map::instance();
        floor->loadMapDetail(std::move(codes), floor_type::normal, "", false);
        for (Object* placed : floor->box_enemy->children()) placed->destroy();
        for (Object* placed : floor->box_item->children()) {
            if (placed->source() != floor->pre_entrance && placed->source() != floor->pre_exit)
                placed->destroy();
        }
        game::instance()->ar_turnUnit.resize(1);
        player().step(2);
    }

    /// Open floor from edge to edge, with the entrance in the middle and the exit in a corner.
    static murko::map::grid open_floor() {
        using namespace murko;
        map::grid codes = layout::blank();
        codes[11][20] = map::BLOCKCODE_START;
        codes[21][39] = map::BLOCKCODE_END;
        return codes;
    }
};

}  // namespace test
