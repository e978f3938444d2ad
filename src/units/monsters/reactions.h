#pragma once

#include "units/monsters/attack.h"

namespace murko::nse {

/// A reaction that hurts.
class react_dmg : public react, public attack {
public:
    static void describe(Type<react_dmg>& type);

protected:
    /// Sets off `pre_bullet` where the monster is. Unlike with spawn(), blocks give shelter.
    void boom() const;

private:
    murko::enemy& attacker() const override { return *enemy; }
    void spawnTrap(Vec2 spot) const override;
};

/// The monster's body explodes.
class react_deathBoom : public react_dmg {
public:
    static void describe(Type<react_deathBoom>& type);

    float spawnDelay = 1;  ///< seconds; the body is gone after 4

private:
    void Enemy_OnDeath() override { start(co_act()); }
    Routine co_act();
};

}  // namespace murko::nse
