#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// Flies on its own as a circle. While it is tagged "bullet" the turn waits.
class bullet : public dmgObj {
public:
    static void describe(Type<bullet>& type);

    float fuel = 1;

    en_type type() const override { return en_type::bullet; }
    using dmgObj::setup;
    /// A direct bullet hits `target` at once; any other ignores it.
    void setup(const murko::dmg& hit, int side, Vec2 direction, Ref<Object> target);
    void destroy();
};

}  // namespace murko
