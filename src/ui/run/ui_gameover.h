#pragma once

#include "record/common.h"

namespace murko {

/// The pop-up after the hero's death: revives and the way home, or on the very first run a consolation.
class ui_gameover : public Component, public single<ui_gameover> {
public:
    static void describe(Type<ui_gameover>& type);

    int revive_dia_price = 0;
    Ref<Object> gbj_revive_dia, gbj_revive_ads, gbj_firstDeathReward, gbj_toTown;
    Ref<engine::Label> tx_revive_dia_price, tx_revive_dia, tx_revive_ads, tx_firstDeathReward;

    void reviveDia();
    void reviveAds();
    void getAdsReward();
    void exitWithFirstDeathReward();
    void androidBackKey();

private:
    void on_create() override;
    void on_enable() override;
};

}  // namespace murko
