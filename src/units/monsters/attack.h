#pragma once

#include "units/damage/dmg.h"
#include "units/monsters/verb.h"

namespace murko {
class bullet;
}

namespace murko::nse {

/// The blows of a behaviour or a reaction: their tuning, and the ways to deliver them.
class attack {
public:
    Template pre_bullet;  ///< a bullet to fire, or an explosion, a trap or a monster to spawn
    int shotNum = 1;
    std::string aniCode;
    float aniDelayToDmg = 0.1f;  ///< seconds from the start of the animation to the blow
    float shotDelay = 0.1f;      ///< seconds between shots
    float bulletStartDist = 0;
    Template pre_ef_shot;
    float ef_shot_scale = -1;  ///< 0 or less: the monster's own size
    en_angleType ef_shot_angle = en_angleType::fix;

    murko::dmg::en_type dmgType = murko::dmg::en_type::physical;
    Vec2 dmgAmount_b{15, 0.1f};  ///< (base, growth), by the monster's level
    bool affactHardBlock = false;
    float dmgCamShake = 0.5f;
    Template pre_buff;
    float buffPer = 1;  ///< the chance that a blow carries the buff
    int buff_turn = 1;

    float dmgAmount() const;
    /// Rolled anew each time.
    murko::dmg dmg() const;

protected:
    ~attack() = default;

    template <class T>
    static void describeAttack(Type<T>& type) {
        type.field("pre_bullet", &attack::pre_bullet);
        type.field("shotNum", &attack::shotNum);
        type.field("aniCode", &attack::aniCode);
        type.field("aniDelayToDmg", &attack::aniDelayToDmg);
        type.field("shotDelay", &attack::shotDelay);
        type.field("bulletStartDist", &attack::bulletStartDist);
        type.field("pre_ef_shot", &attack::pre_ef_shot);
        type.field("ef_shot_scale", &attack::ef_shot_scale);
        type.field("ef_shot_angle", &attack::ef_shot_angle);
        type.field("dmgType", &attack::dmgType);
        type.field("dmgAmount_b", &attack::dmgAmount_b);
        type.field("affactHardBlock", &attack::affactHardBlock);
        type.field("dmgCamShake", &attack::dmgCamShake);
        type.field("pre_buff", &attack::pre_buff);
        type.field("buffPer", &attack::buffPer);
        type.field("buff_turn", &attack::buff_turn);
    }

    bullet& fire(Vec2 direction) const;
    /// At the hero.
    bullet& fire() const;
    void spawn(Vec2 spot) const;
    void try_ef_shot() const { showEffect(attacker(), pre_ef_shot, ef_shot_scale, ef_shot_angle); }

private:
    virtual murko::enemy& attacker() const = 0;
    virtual void spawnTrap(Vec2 spot) const = 0;
};

/// A behaviour that hurts.
class verb_dmg : public verb, public attack {
public:
    static void describe(Type<verb_dmg>& type);

    verb_dmg() { aniCode = "attack"; }

protected:
    /// The animation and the cry of one attack.
    void swing();
    void shakeCamera() const;
    /// For each of its shots: a swing, `windUp` seconds unless that is absent, and shoot().
    Routine co_shots(std::optional<float> windUp);
    virtual void shoot() { fire(); }

private:
    murko::enemy& attacker() const override { return *enemy; }
    void spawnTrap(Vec2 spot) const override;
};

}  // namespace murko::nse
