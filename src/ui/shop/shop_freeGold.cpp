/*
 * Pays out gems for watching an advertisement. showFreeCoinAds() starts the ad; getAdsReward()
 * uses up a claim, adds the gems and plays the flying effect.
 */
#include "ui/shop/shop_freeGold.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/services/kestamAdNetwork.h"
#include "record/strings/localStr.h"
#include "ui/common/ui_manager.h"

namespace murko {

// Caps only the effect: a reward of 50 adds 50 gems but sends out 20.
static constexpr int mostFlyingGems = 20;

void shop_freeGold::describe(Type<shop_freeGold>& type) {
    type.base<timed_offer>();
    type.field("isFirstInstance", &shop_freeGold::isFirstInstance);
    type.field("tx_title", &shop_freeGold::tx_title);
    type.field("freeCoin_reward", &shop_freeGold::freeCoin_reward);
    type.field("freeCoin_maxCount", &shop_freeGold::_maxCount);
    type.field("freeCoin_genTime", &shop_freeGold::_genTime);
    type.operation("showFreeCoinAds", &shop_freeGold::showFreeCoinAds);
}
ENGINE_COMPONENT(shop_freeGold);

void shop_freeGold::on_create() {
    // Until a frame has run, the marked entry answers as the instance.
    if (isFirstInstance) become_instance();
    tx_title->set_text(
        engine::format(localStr::getStr("shop_freeGold_title"), localStr::count(freeCoin_reward)));
}

void shop_freeGold::on_frame() {
    // Several entries can exist, and the one whose frame ran last is the instance, so an entry
    // that stops running gives way to one that still runs.
    become_instance();
    check();
}

void shop_freeGold::showFreeCoinAds() { kestamAdNetwork::instance()->showRewardAd("freeGold"); }

void shop_freeGold::getAdsReward() {
    spendClaim();
    core::instance()->addDia(freeCoin_reward);
    core::AnalyticsReport("getDia", {{"ads", freeCoin_reward}});
    ui_manager::instance()->flyCoinsOut(Template::load("ui/getDia"),
                                        std::min(freeCoin_reward, mostFlyingGems));
}

}  // namespace murko
