#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// An area that hurts what stands in it each time it is told to act.
class aoe : public dmgObj {
public:
    static void describe(Type<aoe>& type);

    LayerMask layer_attack;  ///< what it hurts, whatever its team
    Template pre_ef_action;
    int leftTurn = 999;  ///< actions before it disappears

    Vec2 originPos;
    int waitTurn = 1;  ///< calls of action() that pass before it first acts

    en_type type() const override { return en_type::aoe; }
    using dmgObj::setup;
    void setup(const murko::dmg& hit, int side, int turn);
    void action();

private:
    void on_create() override;

    Ref<engine::Collider> coll;
};

}  // namespace murko
