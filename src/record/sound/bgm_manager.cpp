#include "engine/content/type.h"
#include "record/core.h"
#include "record/sound/bgm_choice.h"
#include "record/sound/sound_manager.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

bgm_situation presentSituation() {
    return {
        .realAct = core::currentRealAct(),
        .story = storyCut::instance() && storyCut::instance()->isActive(),
        .firstFloor = game::offsetCurrentFloor() == 1,
        .lastFloor = game::bl_lastFloor(),
        .heroDead = hero::instance() && hero::instance()->bl_death(),
        .campFloor = game::bl_campFloor(),
        .bossFloor = game::bl_bossFloor(),
        .bossFighting = game::bl_bossFloor() && game::bl_bossFighting(),
    };
}

}  // namespace

/// Keeps hub 0's music in step with the run.
class bgm_manager : public Component {
    void on_start() override { start(co_direct()); }

    Routine co_direct() {
        for (;;) {
            // Real time, so that the music also follows a run that a pop-up has paused.
            co_await engine::real_seconds(0.1f);
            const Ref<sound_manager> hub = sound_manager::ar_instance[0];
            if (!hub || !game::instance()) continue;
            if (const auto track = chooseBgm(presentSituation())) {
                track->empty() ? hub->stopBgm() : hub->playBgm(std::string(*track));
            }
        }
    }
};
ENGINE_COMPONENT(bgm_manager);

}  // namespace murko
