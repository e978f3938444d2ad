#pragma once

#include "units/damage/dmg.h"
#include "units/obj.h"

namespace murko {

/// Carries a blow into the world: a bullet, an explosion, an area or a trap.
class dmgObj : public obj {
public:
    enum class en_dmgObj_type { bullet, boom, trap, aoe };
    // Whom it hurts.
    static constexpr int hurts_monsters = 0, hurts_hero = 1, hurts_both = 2;

    static void describe(Type<dmgObj>& type);

    en_dmgObj_type dmgObj_type = en_dmgObj_type::bullet;
    int team = hurts_monsters;
    bool bl_makeEvent = false;  ///< reports on the equipment broadcast as a shot does

    virtual murko::dmg dmg() const { return _dmg; }
    virtual void set_dmg(const murko::dmg& value) { _dmg = value; }
    void setup(const murko::dmg& hit, int side);
    void set_bl_death(bool value) override;

protected:
    void on_start() override;
    /// The layers of the units that its team hurts.
    LayerMask victimLayers() const;
    /// Makes a copy of the template where it is, and hands its blow and team on to that. `pre` may be empty.
    void leaveBehind(const Template& pre) const;

    murko::dmg _dmg;
};

}  // namespace murko
