#pragma once

#include "record/common.h"

namespace murko {

/// The offer of free gems for an advertisement.
class shop_freeGold : public Component, public single<shop_freeGold> {
public:
    void getAdsReward();
};

}  // namespace murko
