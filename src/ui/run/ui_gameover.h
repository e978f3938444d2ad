#pragma once

#include "record/common.h"

namespace murko {

/// The pop-up after the hero's death.
class ui_gameover : public Component, public single<ui_gameover> {
public:
    void getAdsReward();
};

}  // namespace murko
