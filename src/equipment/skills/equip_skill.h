#pragma once

#include "equipment/equip_option.h"
#include "units/damage/dmg.h"

namespace murko {

/// An option that answers the equipment broadcast: the base of every kind of skill.
class equip_skill : public equip_option {
public:
    static void describe(Type<equip_skill>& type);

    murko::dmg::en_type dmgType = murko::dmg::en_type::physical;
    Vec2 dmgAmount_b{0, 0.3f};
    int lv_b = 1;

    bool bl_active = false;
    bool bl_simulating = false;  ///< holds the turn

    int lv1(const lvRange& range) const;
    int lv2(const lvRange& range) const;
    /// At the option's own level when `level` is negative.
    float dmgAmount_desc(int level = -1) const;
    float dmgRatioPower() const;
    float addDmgMultiply() const;
};

}  // namespace murko
