/*
 * Starts a run from the ready page in one of three ways. The plain and the gem button call core's
 * startGame() directly, with false or true for the card, while the advertisement button only asks
 * for the ad and leaves the start to getAdsReward().
 */
#include "ui/lobby/ui_startReady.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/services/kestamAdNetwork.h"
#include "record/strings/localStr.h"
#include "ui/common/payment.h"

namespace murko {

void ui_startReady::describe(Type<ui_startReady>& type) {
    type.field("tx_diaPrice", &ui_startReady::tx_diaPrice);
    type.field("price_dia", &ui_startReady::price_dia);
    type.operation("OnClick_startGame", &ui_startReady::OnClick_startGame);
    type.operation("OnClick_startDia", &ui_startReady::OnClick_startDia);
    type.operation("OnClick_startAds", &ui_startReady::OnClick_startAds);
}
ENGINE_COMPONENT(ui_startReady);

void ui_startReady::on_create() {
    become_instance();
    // Written once at creation, so a later change of price_dia would be charged but not shown.
    tx_diaPrice->set_text("<sprite name=dia>" + localStr::count(price_dia));
}

void ui_startReady::OnClick_startGame() { core::instance()->startGame(false); }

void ui_startReady::OnClick_startDia() {
    // The run starts only if payDia() reports success; otherwise the page stays as it is.
    if (payDia(price_dia)) core::instance()->startGame(true);
}

void ui_startReady::OnClick_startAds() { kestamAdNetwork::instance()->showRewardAd("startCard"); }

void ui_startReady::getAdsReward() { core::instance()->startGame(true); }

}  // namespace murko
