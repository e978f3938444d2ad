#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// Blasts once, hurting whatever it can see within its radius.
class boom : public dmgObj {
public:
    static void describe(Type<boom>& type);

    bool bl_dmgToUnit = true;  ///< also hits the units that its team hurts
    float radius = 0;          ///< world units
    LayerMask layer_physics;   ///< what gives shelter
    LayerMask layer_attack;
    float hitDelay = 0;  ///< seconds
    float camShake = 2;
    Template pre_spawnWhenDestroy;

    en_type type() const override { return en_type::boom; }

private:
    void on_start() override;
    Routine co_blast();
    std::vector<Ref<Object>> victims() const;
};

}  // namespace murko
