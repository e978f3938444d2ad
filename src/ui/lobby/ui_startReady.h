#pragma once

#include "record/common.h"

namespace murko {

/// The ways to start a run.
class ui_startReady : public Component, public single<ui_startReady> {
public:
    void getAdsReward();
};

}  // namespace murko
