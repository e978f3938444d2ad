#pragma once

#include "record/common.h"

namespace murko {

/// The offer of a free box for an advertisement.
class shop_freeUniqueBox : public Component, public single<shop_freeUniqueBox> {
public:
    void getAdsReward();
};

}  // namespace murko
