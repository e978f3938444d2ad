#pragma once

#include "record/common.h"

namespace murko {

/// The ways to start a run: plainly, or with a card that gems or an advertisement pay for.
class ui_startReady : public Component, public single<ui_startReady> {
public:
    static void describe(Type<ui_startReady>& type);

    Ref<engine::Label> tx_diaPrice;
    int price_dia = 0;

    void OnClick_startGame();
    void OnClick_startDia();
    void OnClick_startAds();
    void getAdsReward();

private:
    void on_create() override;
};

}  // namespace murko
