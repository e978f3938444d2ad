#pragma once

#include "units/damage/dmgObj.h"

namespace murko {

/// Lies on the floor and hurts whoever touches it. Its collider must sense their layers.
class trap : public dmgObj {
public:
    static void describe(Type<trap>& type);

    bool bl_destroyHit = true;
    int destroyTurn = -1;        ///< hero turns that it lasts; 0 or less for ever
    bool removeFuel = false;     ///< all but stops the hero's shot
    bool ignoreDmgSetup = true;  ///< keeps to its own damage, whatever it is handed

    // Its own damage.
    murko::dmg::en_type dmgType = murko::dmg::en_type::physical;
    float dmgAmountPer = 0;  ///< of the victim's maximum HP
    float dmgCamShake = 0.5f;
    Template pre_buff;
    float buffPer = 1;
    int buff_turn = 1;

    en_type type() const override { return en_type::trap; }
    murko::dmg dmg() const override;
    void set_dmg(const murko::dmg& value) override;
    using dmgObj::setup;
    void setup(const murko::dmg& hit, int side, Vec2 direction);
    void check(Object& other);

private:
    void on_create() override;
    void on_disable() override;
    void on_trigger_enter(Object& other) override { check(other); }
    void countTurn();

    bool bl_dmgSetuped = false;
};

}  // namespace murko
