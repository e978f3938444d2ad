/*
 * Offers the ways on from a death: a revival paid for in dia, one for watching an ad, or leaving
 * the run. on_enable picks the buttons from the play count and the revivals left; the limit is
 * applied there, as the revival methods do not check it again. Both kinds of revival draw on the
 * same count. A first run offers no revival, but a reward for leaving.
 */
#include "ui/run/ui_gameover.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/services/kestamAdNetwork.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/payment.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

// The first run is marked by 1, not 0, so the count has to include the run in progress.
bool is_first_run() { return core::totalPlayCount() == 1; }

void revive(float share) {
    game::set_leftReviveCount(game::leftReviveCount() - 1);
    hero::instance()->revive(share);
}

}  // namespace

void ui_gameover::describe(Type<ui_gameover>& type) {
    type.field("revive_dia_price", &ui_gameover::revive_dia_price);
    type.field("gbj_revive_dia", &ui_gameover::gbj_revive_dia);
    type.field("gbj_revive_ads", &ui_gameover::gbj_revive_ads);
    type.field("gbj_firstDeathReward", &ui_gameover::gbj_firstDeathReward);
    type.field("gbj_toTown", &ui_gameover::gbj_toTown);
    type.field("tx_revive_dia_price", &ui_gameover::tx_revive_dia_price);
    type.field("tx_revive_dia", &ui_gameover::tx_revive_dia);
    type.field("tx_revive_ads", &ui_gameover::tx_revive_ads);
    type.field("tx_firstDeathReward", &ui_gameover::tx_firstDeathReward);
    type.operation("reviveDia", &ui_gameover::reviveDia);
    type.operation("reviveAds", &ui_gameover::reviveAds);
    type.operation("exitWithFirstDeathReward", &ui_gameover::exitWithFirstDeathReward);
    type.operation("androidBackKey", &ui_gameover::androidBackKey);
}
ENGINE_COMPONENT(ui_gameover);

void ui_gameover::on_create() {
    become_instance();
    // The texts are set once, so a price changed after this would not show.
    tx_revive_dia_price->set_text(
        engine::format(localStr::getStr("n_dia"), localStr::count(revive_dia_price)));
    // The percentages here and below must match the shares passed to revive, 1 and 0.6f.
    tx_revive_dia->set_text(localStr::getStr("revive") + " 100%");
    tx_revive_ads->set_text(localStr::getStr("revive") + " 60%");
    tx_firstDeathReward->set_text(
        engine::format(localStr::getStr("tut_deathReward"), localStr::getStr("itemGrade3")));
}

void ui_gameover::on_enable() {
    const bool first = is_first_run();
    const bool canRevive = !first && game::leftReviveCount() > 0;
    gbj_toTown->set_active(!first);
    gbj_firstDeathReward->set_active(first);
    gbj_revive_dia->set_active(canRevive);
    gbj_revive_ads->set_active(canRevive);
}

void ui_gameover::reviveDia() {
    // A payment that fails ends here, before a revival is used up or reported.
    if (!payDia(revive_dia_price)) return;
    revive(1);
    core::AnalyticsReport("useDia", {{"revive", revive_dia_price}});
}

// Only asks for the ad; the revival is counted and carried out in getAdsReward.
void ui_gameover::reviveAds() {
    engine::log("reviveAds");
    kestamAdNetwork::instance()->showRewardAd("revive");
}

void ui_gameover::getAdsReward() { revive(0.6f); }

void ui_gameover::exitWithFirstDeathReward() {
    // Set before leaving, so the flag is already up when exitToLobby runs.
    core::instance()->bl_firstDeathReward = true;
    game::instance()->exitToLobby();
}

// Takes the same way out as the button on show, so the back key does not cost a first-time player
// the reward.
void ui_gameover::androidBackKey() {
    if (is_first_run()) {
        exitWithFirstDeathReward();
    } else {
        game::instance()->exitToLobby();
    }
}

}  // namespace murko
