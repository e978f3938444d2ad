#pragma once

#include "record/common.h"

namespace murko {

/// Gold on the floor.
class item_coin : public Component {
public:
    void set_amount(int value);
};

}  // namespace murko
