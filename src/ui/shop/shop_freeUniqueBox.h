#pragma once

#include "ui/shop/timed_offer.h"

namespace murko {

class shop_box_list;

/// The offer of a free box for an advertisement.
class shop_freeUniqueBox : public timed_offer, public single<shop_freeUniqueBox> {
public:
    static void describe(Type<shop_freeUniqueBox>& type);

    Ref<shop_box_list> shopBoxList;  ///< the entry whose box it gives

    void showAds();
    void getAdsReward();

private:
    void on_create() override { become_instance(); }
    void on_enable() override;
    void on_frame() override { check(); }

    bool first = true;
};

}  // namespace murko
