#pragma once

#include "record/common.h"

namespace murko {

/// The equipment screen.
class ui_inventory_wear : public Component, public single<ui_inventory_wear> {
public:
    static inline PerApp<int> page{1};  ///< of the bag, from 1

    Ref<Object> ui_box_wear_inventory, ui_box_wear_equip;  ///< their children are the item slots
};

}  // namespace murko
