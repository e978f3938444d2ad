#pragma once

#include "units/damage/dmg.h"
#include "units/obj.h"

namespace murko {

/// A status effect. Its giver sets `lv` and `turn` on the template's own, and a unit takes a copy.
class buff : public info {
public:
    static void describe(Type<buff>& type);

    int lv = 1;
    bool isDebuff = false;
    std::string code;  ///< two buffs of one code merge
    Template pre_ef;
    Ref<Object> gbj_ef;
    bool use_ef_scaling = true;
    Asset<engine::Sprite> icon;
    int turn = 0;
    Ref<Object> attacker;
    murko::dmg::en_type dmg_type = murko::dmg::en_type::magical;
    float dmg_amountPer = 0.1f;  ///< of the bearer's maximum HP, each turn
    bool stopHealing = false;
    bool skipTurn = false;
    // (base, growth): these grow by adding.
    Vec2 moveSpeed_b{1, 0}, moveDist_b{1, 0}, getDmgMultiply_b{1, 0}, maxHpMultiply_b{1, 0};
    float dmgMultiply = 1;

    float moveSpeed() const;
    float moveDist() const;
    float getDmgMultiply() const;
    float maxHpMultiply() const;
    murko::dmg dmg() const;
    void turn_affect(Object& owner) const;
};

}  // namespace murko
