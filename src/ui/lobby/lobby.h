#pragma once

#include "record/common.h"

namespace murko {

/// Controls the lobby.
class lobby : public Component, public single<lobby> {
public:
    bool bl_test_series100 = false;  ///< for developers: all gear that can join a set does
};

}  // namespace murko
