/*
 * Holds the turns in which a monster does not attack: one restores its hit points and shields, the
 * other only walks towards the hero. Both call spend() first, then play their animation, wait as
 * needed and return to idle.
 */
#include "units/monsters/peaceful_verbs.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "units/monsters/unitPathFollower.h"

namespace murko::nse {
namespace {

// A negative gain fills up to the maximum and 0 changes nothing. Otherwise the gain is a share of
// the maximum: 40 of 200 with a gain of 0.25 becomes 90.
int restored(int value, int maximum, float gain) {
    if (gain < 0) return maximum;
    return engine::saturating_add(value, engine::floor_to_int(gain * static_cast<float>(maximum)));
}

}  // namespace

void verb_heal::describe(Type<verb_heal>& type) {
    type.base<verb>();
    type.field("hp_gain", &verb_heal::hp_gain);
    type.field("physicalProtect_gain", &verb_heal::physicalProtect_gain);
    type.field("magicalProtect_gain", &verb_heal::magicalProtect_gain);
    type.field("whenUseLowerPer", &verb_heal::whenUseLowerPer);
    type.field("aniCode", &verb_heal::aniCode);
    type.field("aniDelayToBeforeCast", &verb_heal::aniDelayToBeforeCast);
    type.field("aniDelayToAfterCast", &verb_heal::aniDelayToAfterCast);
    type.field("pre_ef_cast", &verb_heal::pre_ef_cast);
    type.field("ef_cast_scale", &verb_heal::ef_cast_scale);
    type.field("ef_shot_angle", &verb_heal::ef_shot_angle);
}
ENGINE_COMPONENT(verb_heal);

// One low pool is enough, and a pool with a gain of 0 is left out. At a threshold of 0.5, 50 of
// 100 hit points already counts as low.
bool verb_heal::needed() const {
    const auto low = [this](float gain, float share) { return gain != 0 && share <= whenUseLowerPer; };
    return low(hp_gain, enemy->hp_per()) || low(physicalProtect_gain, enemy->physicalProtect_per()) ||
           low(magicalProtect_gain, enemy->magicalProtect_per());
}

Routine verb_heal::co_act() {
    spend();
    ani().play(aniCode, 0);
    co_await engine::seconds(aniDelayToBeforeCast);

    // The member named enemy hides the class of that name here, hence the qualified type.
    murko::enemy& self = *enemy;
    showEffect(self, pre_ef_cast, ef_cast_scale, ef_shot_angle);
    // bl_canGetHp holds back only the hit points; the shields are restored regardless. set_hp()
    // clamps the result to the maximum.
    if (self.bl_canGetHp) self.set_hp(restored(self.hp(), self.maxHp(), hp_gain));
    self.physicalProtect = restored(self.physicalProtect, self.maxPhysicalProtect(), physicalProtect_gain);
    self.magicalProtect = restored(self.magicalProtect, self.maxMagicalProtect(), magicalProtect_gain);

    co_await engine::seconds(aniDelayToAfterCast);
    ani().play("idle");
}

void verb_move::describe(Type<verb_move>& type) {
    type.base<verb>();
    type.field("stopDistToHero", &verb_move::stopDistToHero);
    type.field("target_moveTick", &verb_move::target_moveTick);
}
ENGINE_COMPONENT(verb_move);

Routine verb_move::co_act() {
    spend();
    ani().play("run");
    // The course is set to where the hero stands now, before the frame's wait and the approach.
    astarAi().setCourse(heroPos());
    co_await engine::next_frame();
    co_await co_approach(stopDistToHero, target_moveTick);
    ani().play("idle");
}

}  // namespace murko::nse
