/*
 * Builds a monster's blows and delivers them as bullets, explosions, traps or further monsters.
 * dmg() turns the tuning and the attacker's level into one hit, which fire() loads into a bullet
 * and spawn() into an explosion. What spawn() puts on a spot depends on the kind of object in
 * pre_bullet. Behaviours supply the attacker and the placing of traps, and co_shots() repeats
 * swing and shot with the set delays.
 */
#include "units/monsters/attack.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/camera/heroCam.h"
#include "units/damage/boom.h"
#include "units/damage/bullet.h"
#include "units/hero/hero.h"

namespace murko::nse {

float attack::dmgAmount() const {
    return gameUtil::valueToFloatByLv(dmgAmount_b, attacker().lv()) * attacker().dmgMultiply;
}

dmg attack::dmg() const {
    murko::dmg hit{.attacker = attacker().object(),
                   .amount = static_cast<float>(gameUtil::floatToFInt(dmgAmount())),
                   .type = dmgType,
                   .camShake = dmgCamShake,
                   .affectHardBlock = affactHardBlock};
    // The chance is rolled per hit, so of several shots in one attack some may carry the buff and
    // others not.
    if (pre_buff && verse::randBool(buffPer)) {
        hit.buff = pre_buff.get<buff>();
        hit.buff->turn = buff_turn;
    }
    return hit;
}

// The direction may have any length; it is normalized for the distance of the muzzle. The bullet
// gets its damage now, so later changes to the attacker do not alter a shot in flight.
bullet& attack::fire(Vec2 direction) const {
    const Vec3 muzzle = attacker().position() + normalized(direction) * bulletStartDist;
    const Ref<bullet> shot = engine::instantiate(pre_bullet, muzzle).get<bullet>();
    shot->setup(dmg(), dmgObj::hurts_hero, direction, hero::instance()->object());
    return *shot;
}

bullet& attack::fire() const { return fire((hero::instance()->position() - attacker().position()).xy()); }

// An empty pre_bullet or one of another kind spawns nothing. Monsters snap to the cell that holds
// the spot, while explosions keep the exact point.
void attack::spawn(Vec2 spot) const {
    const obj* kind = pre_bullet.get<obj>();
    if (!kind) return;
    if (kind->type() == obj::en_type::enemy) {
        map::instance()->spawnEnemy(pre_bullet, verse::ToCell(spot), 1, false, false);
    } else if (kind->type() == obj::en_type::trap) {
        spawnTrap(spot);
    } else if (kind->type() == obj::en_type::boom) {
        boom& blast = *engine::instantiate(pre_bullet, Vec3(spot)).get<boom>();
        blast.setup(dmg(), dmgObj::hurts_hero);
        // The mark on the floor promised the whole circle, so blocks give no shelter.
        blast.layer_physics = gameUtil::layer_hero;
    }
}

void verb_dmg::describe(Type<verb_dmg>& type) {
    type.base<verb>();
    describeAttack(type);
}

void verb_dmg::swing() {
    ani().play(aniCode, 0);
    enemy->playSound(enemy->sound_attack, true);
}

void verb_dmg::shakeCamera() const { heroCam::instance()->shake(dmgCamShake); }

// The delay falls between shots, not before the first: three shots wait twice. Without a windUp
// the shot leaves in the same step as its swing.
Routine verb_dmg::co_shots(std::optional<float> windUp) {
    for (int i = 0; i < shotNum; ++i) {
        if (i > 0) co_await engine::seconds(shotDelay);
        swing();
        if (windUp) co_await engine::seconds(*windUp);
        shoot();
    }
}

void verb_dmg::spawnTrap(Vec2 spot) const {
    // Placed under the map's enemy box instead of the monster, so the trap is not the monster's
    // child.
    engine::instantiate(pre_bullet, Vec3(spot), {}, map::instance()->box_enemy.get());
}

}  // namespace murko::nse
