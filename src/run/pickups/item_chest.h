#pragma once

#include "record/common.h"

namespace murko {

/// A chest on the floor.
class item_chest : public Component {
public:
    static inline Event<> OnUse;
};

}  // namespace murko
