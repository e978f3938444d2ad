#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// Lies on the floor and hurts whoever touches it.
class trap : public dmgObj {
public:
    en_type type() const override { return en_type::trap; }
    using dmgObj::setup;
    void setup(const murko::dmg& hit, int side, Vec2 direction);
};

}  // namespace murko
