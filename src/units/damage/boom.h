#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// Blasts once, hurting whatever it can see within its radius.
class boom : public dmgObj {
public:
    static void describe(Type<boom>& type);

    float radius = 0;  ///< world units

    en_type type() const override { return en_type::boom; }
};

}  // namespace murko
