#pragma once

#include "equipment/equip_option.h"

namespace murko {

/// A line of stats in brackets. It is only text: nothing applies or scales these numbers.
class equip_fakeStat : public equip_option {
public:
    static void describe(Type<equip_fakeStat>& type);

    int at = 0, stat_str = 0, stat_dex = 0, stat_int = 0, stat_con = 0;
    float physicalDmg = 0, magicalDmg = 0, maxHp = 0, hpRegen = 0, maxMp = 0, maxMpPer = 0, mpRegen = 0;
    float maxStemina = 0, moveSpeedMultiply = 0, criticalChance = 0, criticalMultiply = 0;
    float lifeSteal = 0, dmgReflection = 0, backAttackDmg = 0;

    std::string updatedDesc(const lvRange* range) override;
};

}  // namespace murko
