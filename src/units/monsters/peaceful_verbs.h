#pragma once

#include "units/monsters/verb.h"

namespace murko::nse {

/// Restores the monster's hit points and shields once one of them runs low.
class verb_heal : public verb {
public:
    static void describe(Type<verb_heal>& type);

    /// Shares of the maximum. Below 0 fills it, and 0 leaves it out.
    float hp_gain = 0, physicalProtect_gain = 0, magicalProtect_gain = 0;
    float whenUseLowerPer = 0.5f;
    std::string aniCode = "cast";
    float aniDelayToBeforeCast = 0.1f, aniDelayToAfterCast = 0.1f;  ///< seconds
    Template pre_ef_cast;
    float ef_cast_scale = -1;  ///< 0 or less: the monster's own size
    en_angleType ef_shot_angle = en_angleType::fix;

    void check() override { rate(needed() ? b_aiScore : -1); }

private:
    Routine co_act() override;
    bool needed() const;
};

/// Walks toward the hero.
class verb_move : public verb {
public:
    static void describe(Type<verb_move>& type);

    float stopDistToHero = 2;
    float target_moveTick = 60;  ///< the length of a walk; 60 is about four cells

private:
    Routine co_act() override;
};

}  // namespace murko::nse
