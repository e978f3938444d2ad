#pragma once

#include "ui/shop/timed_offer.h"

namespace murko {

/// The offer of free gems for an advertisement. Of several, the one that was shown last gets the reward.
class shop_freeGold : public timed_offer, public single<shop_freeGold> {
public:
    static void describe(Type<shop_freeGold>& type);

    bool isFirstInstance = false;  ///< is the instance even before it has been shown
    Ref<engine::Label> tx_title;
    int freeCoin_reward = 10;  ///< gems

    void showFreeCoinAds();
    void getAdsReward();

private:
    void on_create() override;
    void on_enable() override { check(); }
    void on_frame() override;
};

}  // namespace murko
