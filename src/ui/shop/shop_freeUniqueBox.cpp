/*
 * Gates a rewarded advertisement on room in the bag; getAdsReward() then takes one claim off the
 * counter of timed_offer and opens the box through shopBoxList.
 */
#include "ui/shop/shop_freeUniqueBox.h"

#include <utility>

#include "engine/content/type.h"
#include "record/services/kestamAdNetwork.h"
#include "ui/shop/shop_box_list.h"
#include "ui/shop/shop_notices.h"

namespace murko {

void shop_freeUniqueBox::describe(Type<shop_freeUniqueBox>& type) {
    type.base<timed_offer>();
    type.field("shopBoxList", &shop_freeUniqueBox::shopBoxList);
    type.field("maxCount", &shop_freeUniqueBox::_maxCount);
    type.field("genTime", &shop_freeUniqueBox::_genTime);
    type.operation("showAds", &shop_freeUniqueBox::showAds);
}
ENGINE_COMPONENT(shop_freeUniqueBox);

// The first enabling only clears `first`. The counter is still refreshed, since on_frame() calls
// check() too.
void shop_freeUniqueBox::on_enable() {
    if (!std::exchange(first, false)) check();
}

void shop_freeUniqueBox::showAds() {
    if (!shopBoxList->invenSlotsEnough()) return shop_notices::showBagFull();
    kestamAdNetwork::instance()->showRewardAd("freeUniqueBox");
}

void shop_freeUniqueBox::getAdsReward() {
    spendClaim();
    shopBoxList->openUnboxPop();
}

}  // namespace murko
