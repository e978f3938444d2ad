#pragma once

#include "record/common.h"

namespace murko {

/// Breaks at a touch or at any damage, and may hide a monster.
class item_barrel final : public Component {
public:
    static void describe(Type<item_barrel>& type);

    float chance_mon = 0.015f;
    float lv_offset = 1;
    Template ef;  ///< its splinters

    void setup(float monsterChance, float levelOffset);
    void use();
};

}  // namespace murko
