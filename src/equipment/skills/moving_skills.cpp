/*
 * Repeats a strike along the path of a shot. OnStartShot() fixes owner and mover and starts one
 * looping routine, which calls strike() at intervals until the end of the shot, a death or
 * disarm() leads to stop(). One kind opens a zone where the shot is and fires at those found
 * inside; the other launches bullets or places booms and traps. _nowShooting ties these together:
 * it keeps a second shot from starting another loop and makes late end messages harmless.
 */
#include "equipment/skills/moving_skills.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/damage/dmgObj.h"
#include "units/hero/hero.h"

namespace murko {

using engine::format;

void moving_skill::describe(Type<moving_skill>& type) {
    type.base<armed_skill>();
    type.field("shotDelayTime", &moving_skill::shotDelayTime);
    type.message("OnEndShot", &moving_skill::OnEndShot);
    type.message("OnDeath", &moving_skill::OnDeath);
}

// The base runs first, so the hero's flags are raised even if this skill then declines the shot.
// setOwner() must stay last in the condition: it overwrites the owner even on refusal, which would
// disturb a loop already running. The mover is kept apart from the owner because with
// bl_ownerMustHero a bullet moves while the hero owns the strike.
void moving_skill::OnStartShot(const shot_event& shot) {
    equip_skill::OnStartShot(shot);
    if (!armed() || _nowShooting || !setOwner(shot.owner)) return;
    _nowShooting = true;
    _mover = shot.owner;
    removeAura();
    begin();
    start(co_shotLoop());
}

Routine moving_skill::co_shotLoop() {
    for (;;) {
        if (bl_affectPer() && _mover) strike(*_mover);
        co_await engine::seconds(shotDelayTime);
    }
}

// Either object may end the loop, since owner and mover can differ. Shots of other objects are
// ignored.
void moving_skill::OnEndShot(const shot_event& shot) {
    if (_nowShooting && (shot.owner == owner() || shot.owner == _mover)) stop();
}

void moving_skill::OnDeath() {
    if (_nowShooting) stop();
}

// The base disarm() is named explicitly because this class's disarm() calls stop(), and a virtual
// call here would recurse without end.
void moving_skill::stop() {
    _nowShooting = false;
    stop_routines();
    armed_skill::disarm();
}

void equip_moving_areaAtk::describe(Type<equip_moving_areaAtk>& type) {
    type.base<moving_skill>();
    type.field("pre_bullet", &equip_moving_areaAtk::pre_bullet);
    type.field("pre_detector", &equip_moving_areaAtk::pre_detector);
    type.field("pre_ef_shot", &equip_moving_areaAtk::pre_ef_shot);
    type.field("ef_shot_dir", &equip_moving_areaAtk::ef_shot_dir);
    type.field("heroRotateSpeed", &equip_moving_areaAtk::heroRotateSpeed);
    type.field("heroAniName", &equip_moving_areaAtk::heroAniName);
    type.field("heroAniTimePer", &equip_moving_areaAtk::heroAniTimePer);
}
ENGINE_COMPONENT(equip_moving_areaAtk);

void equip_moving_areaAtk::useSkill() {
    moving_skill::useSkill();
    heroAngle = 0;
}

// Runs after setOwner() has succeeded, so owner() can be dereferenced.
void equip_moving_areaAtk::begin() {
    _zone.make(pre_detector, object());
    if (!pre_ef_shot) return;
    gbj_ef = engine::instantiate(pre_ef_shot, verse::ToVector3(floorPos(*owner())));
    gbj_ef->set_local_scale(verse::ToVector3(finalHitrange(), 1));
}

// The launcher is taken by value, so the routine holds its own copy across the wait. The occupants
// are read one frame after the zone opens, and the zone closes once the victims have been fired
// at.
Routine equip_moving_areaAtk::co_strike(launcher source) {
    const Vec2 from = source.position();
    _zone.open(from, hero()->angle(), finalHitrange());
    co_await engine::next_frame();
    for (const Ref<Object>& victim : _zone.occupants())
        fire(from, floorPos(*victim) - source.position(), victim);
    _zone.close();
}

// Routines are stopped first. One of them may be waiting between opening and closing the zone and
// will not reach its own close(), so the zone is closed here.
void equip_moving_areaAtk::stop() {
    moving_skill::stop();
    _zone.close();
    if (gbj_ef) gbj_ef->destroy();
}

void equip_moving_areaAtk::on_late_frame() {
    if (!nowShooting() || !owner()) return;
    if (gbj_ef) moveEffect();
    poseHero();
}

// Random picks a new angle at each call, head follows the hero, and up matches neither test, so
// the effect keeps the rotation it was created with.
void equip_moving_areaAtk::moveEffect() const {
    if (ef_shot_dir == en_ef_shot_dir::Random) gbj_ef->set_euler({0, 0, engine::rng().real(0, 360)});
    if (ef_shot_dir == en_ef_shot_dir::head) gbj_ef->set_euler({0, 0, hero()->angle()});
    gbj_ef->set_position(verse::ToVector3(floorPos(*owner())));
}

// The turn is added per frame and not scaled by time: a speed of 6 makes a full circle in 60
// frames. It applies just when the hero owns the shot, whereas the animation state is set for
// other owners too.
void equip_moving_areaAtk::poseHero() {
    murko::hero& player = *hero();
    if (heroRotateSpeed > 0 && owner().get() == &player.object()) {
        heroAngle += heroRotateSpeed;
        player.headTo(heroAngle);
    }
    if (!heroAniName.empty())
        player.ani()->play(heroAniName + engine::to_text(player.weaponTypeN), heroAniTimePer);
}

std::string equip_moving_areaAtk::updatedDesc(const lvRange* range) {
    return addSubDesc(format(gameUtil::getOptionDesc("equip_moving_areaAtk"),
                             verse::Translate(pre_detector.name()), dmgDesc(range)),
                      range);
}

void equip_moving_bullet::describe(Type<equip_moving_bullet>& type) {
    type.base<moving_skill>();
    type.field("pre_dmgObj", &equip_moving_bullet::pre_bullet);  // here it may also be a boom or a trap
    type.field("sound_shot", &equip_moving_bullet::sound_shot);
    type.field("shot_dir", &equip_moving_bullet::shot_dir);
}
ENGINE_COMPONENT(equip_moving_bullet);

// pre_bullet must carry a dmgObj, as it is dereferenced unchecked. The sound comes before the
// choice of kind, so it is also heard when autoTarget finds no monster and nothing is shot.
void equip_moving_bullet::strike(Object& mover) {
    const Vec2 at = floorPos(mover);
    playSound(sound_shot);
    const Ref<dmgObj> kind = pre_bullet.get<dmgObj>();
    switch (kind->dmgObj_type) {
        case dmgObj::en_dmgObj_type::bullet: shoot(at); break;
        case dmgObj::en_dmgObj_type::boom:
        case dmgObj::en_dmgObj_type::trap:
            engine::instantiate(pre_bullet, verse::ToVector3(at))
                .get<dmgObj>()
                ->setup(dmg(), dmgObj::hurts_monsters);
            break;
        case dmgObj::en_dmgObj_type::aoe: break;
    }
}

// autoTarget searches within the x side of the range alone and skips the shot when no monster is
// found.
void equip_moving_bullet::shoot(Vec2 from) const {
    switch (shot_dir) {
        case en_shot_dir::head: fire(from, hero()->dir); break;
        case en_shot_dir::random: fire(from, randomDirection()); break;
        case en_shot_dir::autoTarget:
            if (const Ref<Object> nearest = nearestVisibleMonster(from, finalHitrange().x)) {
                fire(from, floorPos(*nearest) - from, nearest);
            }
            break;
        case en_shot_dir::drop: break;
    }
}

// The text key ends in the shot direction, so a new en_shot_dir value needs a text of its own.
std::string equip_moving_bullet::updatedDesc(const lvRange* range) {
    return addSubDesc(format(gameUtil::getOptionDesc(format("equip_moving_bullet_{0}", shot_dir)),
                             nameDesc(pre_bullet), dmgDesc(range), localStr::number(shotDelayTime, "0.###")),
                      range);
}

}  // namespace murko
