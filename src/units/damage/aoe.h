#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// An area that hurts what stands in it each time it is told to act.
class aoe : public dmgObj {
public:
    static void describe(Type<aoe>& type);

    int leftTurn = 999;

    en_type type() const override { return en_type::aoe; }
    using dmgObj::setup;
    void setup(const murko::dmg& hit, int side, int turn);
    void action();
};

}  // namespace murko
