/*
 * Forwards sign-in, scores, leaderboards and achievements to the platform's game services. Scores
 * are read from core at the moment they are reported, and only while the player is signed in. The
 * calls that open a board or the achievements start the sign-in themselves when it is needed.
 */
#include "record/services/service_manager.h"

#include "engine/content/type.h"
#include "engine/services/game_services.h"
#include "engine/services/host.h"
#include "engine/services/store.h"
#include "record/core.h"
#include "record/services/overlays.h"
#include "record/strings/localStr.h"

namespace murko {

namespace {

constexpr char powerLeaderboard[] = "rank_power";
constexpr char floorLeaderboard[] = "rank_record";

engine::GameServices& account() { return engine::service<engine::GameServices>(); }

}  // namespace

void service_manager::describe(Type<service_manager>& type) {
    type.operation("gs_init", &service_manager::gs_init);
    type.operation("open_leaderboard_total", &service_manager::open_leaderboard_total);
    type.operation("open_native_leaderboard", &service_manager::open_native_leaderboard);
    type.operation("open_leaderboard_power", &service_manager::open_leaderboard_power);
    type.operation("open_native_achievement", &service_manager::open_native_achievement);
    type.operation("restorePurchases", &service_manager::restorePurchases);
}
ENGINE_COMPONENT(service_manager);

// The result can be ignored, since there is nothing further to set up; a duplicate's object is
// destroyed by the call.
void service_manager::on_create() { become_lasting_instance(); }

void service_manager::gs_init() {
    // Offline, no sign-in is attempted and the player sees a message instead.
    if (engine::service<engine::Host>().is_online()) {
        account().sign_in();
    } else {
        overlays::showMessage(localStr::getStr("error_network"));
    }
}

bool service_manager::gs_isInited() const { return account().is_signed_in(); }

void service_manager::reportScore_combatPower() {
    // The score is not kept for later: one dropped here reaches the board only through another
    // report after sign-in.
    if (gs_isInited()) account().report_score(powerLeaderboard, core::instance()->recordCombatPower());
}

void service_manager::reportScore_floor() {
    if (gs_isInited()) account().report_score(floorLeaderboard, core::recordRealFloor());
}

void service_manager::open_leaderboard_total() {
    if (!gs_isInited()) gs_init();
    account().show_leaderboard("");
}

void service_manager::open_leaderboard_power() {
    if (!gs_isInited()) gs_init();
    account().show_leaderboard(powerLeaderboard);
}

void service_manager::open_native_achievement() {
    if (!gs_isInited()) gs_init();
    account().show_achievements();
}

// The outcome is handled by purchase_manager, whose handlers set the "noAds" flag and show the
// alert.
void service_manager::restorePurchases() { engine::service<engine::Store>().restore(); }

}  // namespace murko
