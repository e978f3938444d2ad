#pragma once

#include "record/core.h"

/// What the shop's entries say through the message box.
namespace murko::shop_notices {

void showBagFull();
/// Lists the chance of each grade that such a box can hold.
void showOdds(core::en_gachaType type);

}  // namespace murko::shop_notices
