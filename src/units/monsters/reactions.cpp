/*
 * Lets a monster's reactions do damage in two ways, by a blast at its own position or a trap laid
 * at a given spot, both set up to hurt the hero; the reaction to its death waits for spawnDelay
 * and then sets off the blast.
 */
#include "units/monsters/reactions.h"

#include "engine/content/type.h"
#include "run/traps/trap.h"
#include "units/damage/dmgObj.h"

namespace murko::nse {

void react_dmg::describe(Type<react_dmg>& type) {
    type.base<enemy_part>();
    describeAttack(type);
}

void react_dmg::boom() const {
    const Ref<dmgObj> blast = engine::instantiate(pre_bullet, position()).get<dmgObj>();
    blast->setup(dmg(), dmgObj::hurts_hero);
}

void react_dmg::spawnTrap(Vec2 spot) const {
    const Ref<trap> laid = engine::instantiate(pre_bullet, Vec3(spot)).get<trap>();
    laid->setup(dmg(), dmgObj::hurts_hero, engine::rng().in_unit_circle());
}

void react_deathBoom::describe(Type<react_deathBoom>& type) {
    type.base<react_dmg>();
    type.field("spawnDelay", &react_deathBoom::spawnDelay);
}
ENGINE_COMPONENT(react_deathBoom);

Routine react_deathBoom::co_act() {
    co_await engine::seconds(spawnDelay);
    boom();
}

}  // namespace murko::nse
