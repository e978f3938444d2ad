#pragma once

#include "run/pickups/item.h"

namespace murko {

/// Spills gear, a skill book, and gold or gems.
class item_chest : public item {
public:
    static void describe(Type<item_chest>& type);
    static inline Event<> OnUse;

    Template ef;  ///< the chest springing open

    void use(hero& taker) override;
};

}  // namespace murko
