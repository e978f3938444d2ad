#pragma once

#include "record/common.h"

namespace murko {

/// Breaks at a touch, and may hide a monster.
class item_barrel : public Component {
public:
    void setup(float monsterChance, float levelOffset);
};

}  // namespace murko
