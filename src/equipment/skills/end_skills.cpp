/*
 * Sets skills off at the place where a shot ends. Most of the bullet skills share one path:
 * OnEndShot takes a launcher from the shot's owner, co_end holds the turn and waits, and the
 * derived co_fire does the shooting. The zone attack, the lasting areas and the rush handle the
 * message themselves. Routines that fire or strike keep a turn_hold for their whole length, so
 * whatever they await also delays the end of the turn. The areas outlive the shot and are worked
 * through again at the start of later turns.
 */
#include "equipment/skills/end_skills.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "units/camera/heroCam.h"
#include "units/damage/aoe.h"
#include "units/hero/hero.h"

namespace murko {

using engine::format;

// OnEndShot is virtual, so the pointer registered here also reaches an override in a derived type,
// which need not register the message again.
void end_bullet_skill::describe(Type<end_bullet_skill>& type) {
    type.base<bullet_skill>();
    type.message("OnEndShot", &end_bullet_skill::OnEndShot);
}

// The launcher is built now and passed by value, so the routine keeps its own copy after the event
// is gone.
void end_bullet_skill::OnEndShot(const shot_event& shot) {
    if (!armed()) return;
    removeAura();
    if (setOwner(shot.owner)) start(co_end(launcher(*owner())));
}

// co_fire is awaited so that the hold outlives its last shot; starting it on its own would let the
// turn go at once.
Routine end_bullet_skill::co_end(launcher source) {
    const turn_hold hold(*this);
    bl_active = false;
    announce();
    co_await engine::seconds(hitTime);
    co_await co_fire(source);
}

// The direction is settled before the first shot and kept for the series, even if the target moves
// between shots. The target itself still goes to each bullet. The delay follows the last shot too,
// which spaces one series from the next when several are awaited in turn.
Routine end_bullet_skill::co_shootAt(launcher source, Vec2 from, Ref<Object> target, int shots) {
    const Vec2 direction = target ? floorPos(*target) - from : source.facing();
    source.headTo(direction);
    for (; shots > 0; --shots) {
        playSound(sound_shot);
        fire(from, direction, target);
        co_await engine::seconds(shotDelay);
    }
}

void equip_bulletExplosion::describe(Type<equip_bulletExplosion>& type) {
    type.base<end_bullet_skill>();
    type.field("bulletNum_b", &equip_bulletExplosion::bulletNum_b);
}
ENGINE_COMPONENT(equip_bulletExplosion);

void equip_bulletExplosion::announce() {
    heroCam::instance()->shake(endCamShake);
    playSound(sound_end);
}

// All bullets leave at once, each in a random direction of its own. There is nothing to wait for,
// and co_return is what makes this a coroutine.
Routine equip_bulletExplosion::co_fire(launcher source) {
    for (int left = bulletNum(); left > 0; --left) fire(source.position(), randomDirection());
    co_return;
}

std::string equip_bulletExplosion::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_bulletExplosion", bulletNum_b, range), range);
}

void equip_end_bullet::describe(Type<equip_end_bullet>& type) {
    type.base<end_bullet_skill>();
    type.field("shotDelay", &equip_end_bullet::shotDelay);
    type.field("shotNum_b", &equip_end_bullet::shotNum_b);
}
ENGINE_COMPONENT(equip_end_bullet);

// The starting point is fixed, but the facing is read for every shot, so a launcher that turns
// between shots turns the series with it.
Routine equip_end_bullet::co_fire(launcher source) {
    const Vec2 from = source.position();
    for (int left = shotNum(); left > 0; --left) {
        fire(from, source.facing());
        co_await engine::seconds(shotDelay);
    }
}

std::string equip_end_bullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_end_bullet", shotNum_b, range), range);
}

void equip_end_auto_bullet::describe(Type<equip_end_auto_bullet>& type) {
    type.base<end_bullet_skill>();
    type.field("sound_shot", &equip_end_auto_bullet::sound_shot);
    type.field("shotDelay", &equip_end_auto_bullet::shotDelay);
    type.field("shotNum_b", &equip_end_auto_bullet::shotNum_b);
}
ENGINE_COMPONENT(equip_end_auto_bullet);

// Not a coroutine itself: it picks the target at once and hands back the routine of co_shootAt,
// which takes its arguments by value and so needs nothing from this call. With no monster in range
// the target is null, and the shots follow the facing.
Routine equip_end_auto_bullet::co_fire(launcher source) {
    const Vec2 from = source.position();
    return co_shootAt(source, from, nearestVisibleMonster(from, finalHitrange().x), shotNum());
}

std::string equip_end_auto_bullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_end_auto_bullet", shotNum_b, range), range);
}

void equip_end_multiTarget_bullet::describe(Type<equip_end_multiTarget_bullet>& type) {
    type.base<end_bullet_skill>();
    type.field("maxTargetCount", &equip_end_multiTarget_bullet::maxTargetCount);
    type.field("sound_shot", &equip_end_multiTarget_bullet::sound_shot);
    type.field("shotDelay", &equip_end_multiTarget_bullet::shotDelay);
    type.field("shotNum_b", &equip_end_multiTarget_bullet::shotNum_b);
}
ENGINE_COMPONENT(equip_end_multiTarget_bullet);

// Targets are served one after another, each with a full series: 3 monsters and a shotNum of 2
// make 6 shots. When more are in sight than maxTargetCount, those at the back of the list are
// dropped.
Routine equip_end_multiTarget_bullet::co_fire(launcher source) {
    const Vec2 from = source.position();
    std::vector<Ref<Object>> targets = visibleMonsters(from, finalHitrange().x);
    while (!targets.empty() && std::ssize(targets) > maxTargetCount) targets.pop_back();
    // With nobody in sight a single shot goes along the facing, whatever shotNum says, and the
    // loop below has nothing to do.
    if (targets.empty()) co_await co_shootAt(source, from, nullptr, 1);
    for (const Ref<Object>& target : targets) {
        // Tested again here because a monster can be gone by the time the earlier series are over.
        if (target) co_await co_shootAt(source, from, target, shotNum());
    }
}

std::string equip_end_multiTarget_bullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_end_multiTarget_bullet", shotNum_b, range) + " " +
                          format(verse::Translate("equip_maxTarget"), maxTargetCount),
                      range);
}

void equip_end_randomPosBullet::describe(Type<equip_end_randomPosBullet>& type) {
    type.base<end_bullet_skill>();
    type.field("randomRadius", &equip_end_randomPosBullet::randomRadius);
    type.field("bulletNum_b", &equip_end_randomPosBullet::bulletNum_b);
    type.field("shotDelay", &equip_end_randomPosBullet::shotDelay);
    type.field("shotNum_b", &equip_end_randomPosBullet::shotNum_b);
    type.message("OnEndTurn", &equip_end_randomPosBullet::OnEndTurn);
}
ENGINE_COMPONENT(equip_end_randomPosBullet);

// Uses ownLv, and updatedDesc reads shotNum_b at the same level; the two must stay in step.
int equip_end_randomPosBullet::shotNum() const { return gameUtil::valueToIntByLv(shotNum_b, ownLv()); }

// The try is marked before the chance is rolled, so a failed roll also uses up the turn's try.
// With tryAffactMultiEvent set, every shot's end rolls again.
void equip_end_randomPosBullet::OnEndShot(const shot_event& shot) {
    if (!armed() || (wasTry && !tryAffactMultiEvent)) return;
    wasTry = true;
    if (bl_affectPer()) end_bullet_skill::OnEndShot(shot);
}

// Clears the try here as well as at the turn's end, so that a mark set in one scene does not block
// the first shot of the next.
void equip_end_randomPosBullet::leaveScene() {
    end_bullet_skill::leaveScene();
    wasTry = false;
}

// A shotNum of 2 and a bulletNum of 3 make 6 bullets in two volleys. Places are spread over the
// whole disc of randomRadius, not just its edge, about the launcher's position at that moment.
Routine equip_end_randomPosBullet::co_fire(launcher source) {
    for (int volleys = shotNum(); volleys > 0; --volleys) {
        for (int left = bulletNum(); left > 0; --left) {
            fire(source.position() + engine::rng().in_unit_circle() * randomRadius, up);
        }
        co_await engine::seconds(shotDelay);
    }
}

std::string equip_end_randomPosBullet::updatedDesc(const lvRange* range) {
    return addSubDesc(
        format(gameUtil::getOptionDesc("equip_end_randomPosBullet"), nameDesc(pre_bullet), dmgDesc(range),
               countDesc(bulletNum_b, range), countDesc(shotNum_b, range, read_at::ownLv)),
        range);
}

void equip_end_areaAtk::describe(Type<equip_end_areaAtk>& type) {
    type.base<bullet_skill>();
    type.field("pre_detector", &equip_end_areaAtk::pre_detector);
    type.field("autoTarget", &equip_end_areaAtk::autoTarget);
    type.field("pre_ef_shot", &equip_end_areaAtk::pre_ef_shot);
    type.field("bl_ef_shot_randomDir", &equip_end_areaAtk::bl_ef_shot_randomDir);
    type.field("shotDelay", &equip_end_areaAtk::shotDelay);
    type.field("shotNum_b", &equip_end_areaAtk::shotNum_b);
    type.message("OnEndShot", &equip_end_areaAtk::OnEndShot);
}
ENGINE_COMPONENT(equip_end_areaAtk);

// Covers a swing that has not come to its own close of the zone.
void equip_end_areaAtk::leaveScene() {
    bullet_skill::leaveScene();
    _zone.close();
}

// Disarms before the owner is looked at, so the skill is spent even when no swing follows.
void equip_end_areaAtk::OnEndShot(const shot_event& shot) {
    if (!armed()) return;
    disarm();
    if (setOwner(shot.owner)) start(co_swing(launcher(*owner())));
}

// The zone is placed and turned once and stays there for all swings. Each swing takes hitTime plus
// shotDelay, so 2 swings at 0.3 and 0.2 seconds last 1 second.
Routine equip_end_areaAtk::co_swing(launcher source) {
    const turn_hold hold(*this);
    const Vec2 from = source.position();
    Vec2 direction = hero()->dir;
    if (autoTarget && source.isHero()) {
        // The shot's last step still turns the hero along its flight.
        co_await engine::end_of_frame();
        direction = turnToNearest(source, from);
    }
    // The detector points along +y, which is already 90 degrees, so a direction straight up leaves
    // it unturned.
    const float angle = gameUtil::AngleTo({}, direction) - 90;
    _zone.make(pre_detector, object());
    _zone.open(from, angle, finalHitrange());
    co_await engine::end_of_frame();

    for (int left = shotNum(); left > 0; --left) {
        showSwing(from, angle);
        playSound(sound_end);
        co_await engine::seconds(hitTime);
        // Occupants are read after hitTime and anew for each swing: a monster that has left by
        // then is spared, and one that has come in is hit.
        for (const Ref<Object>& victim : _zone.occupants()) {
            fire(from, floorPos(*victim) - source.position(), victim);
        }
        co_await engine::seconds(shotDelay);
    }
    _zone.close();
}

// The y of the range is the zone's length, since the detector points along +y; map::sy turns it
// from cells into world units. With no monster that near, the launcher keeps its facing.
Vec2 equip_end_areaAtk::turnToNearest(launcher& source, Vec2 from) const {
    // Zones are drawn in cells.
    const Ref<Object> nearest = nearestVisibleMonster(from, finalHitrange().y * map::sy);
    const Vec2 direction = nearest ? floorPos(*nearest) - from : source.facing();
    source.headTo(direction);
    return direction;
}

// A random turn affects only the picture; the zone keeps the angle it was opened with.
void equip_end_areaAtk::showSwing(Vec2 at, float angle) const {
    if (!pre_ef_shot) return;
    const Quat turn = Quat::from_euler({0, 0, bl_ef_shot_randomDir ? engine::rng().real(0, 360) : angle});
    engine::instantiate(pre_ef_shot, verse::ToVector3(at, effect_z), turn)
        .set_local_scale(verse::ToVector3(finalHitrange(), 1));
}

std::string equip_end_areaAtk::updatedDesc(const lvRange* range) {
    return addSubDesc(
        format(gameUtil::getOptionDesc("equip_end_areaAtk"), verse::Translate(pre_detector.name()),
               dmgDesc(range), countDesc(shotNum_b, range)),
        range);
}

void equip_end_aoe::describe(Type<equip_end_aoe>& type) {
    type.base<armed_skill>();
    type.field("pre_aoe", &equip_end_aoe::pre_aoe);
    type.field("randomPosRange", &equip_end_aoe::randomPosRange);
    type.field("shotDelay", &equip_end_aoe::shotDelay);
    type.field("areaCount_b", &equip_end_aoe::areaCount_b);
    type.field("holdingTurn_b", &equip_end_aoe::holdingTurn_b);
    type.message("OnEndShot", &equip_end_aoe::OnEndShot);
    type.message("OnStartTurn", &equip_end_aoe::OnStartTurn);
}
ENGINE_COMPONENT(equip_end_aoe);

void equip_end_aoe::on_destroy() {
    armed_skill::on_destroy();
    // Nothing else would make them act, or end them.
    for (const Ref<aoe>& area : ar_aoe) {
        if (area) area->object().destroy();
    }
}

// Damage and number of strikes are fixed when an area is made, so a later change of level does not
// reach areas already laid. They all start at the owner's position, and the wander() at the end
// spreads them when randomPosRange is above 0.
void equip_end_aoe::OnEndShot(const shot_event& shot) {
    if (!armed()) return;
    removeAura();
    if (!setOwner(shot.owner)) return;
    bl_active = false;
    playSound(sound_end);
    for (int left = areaCount(); left > 0; --left) {
        Object& made = engine::instantiate(pre_aoe, verse::ToVector3(floorPos(*owner())));
        made.set_local_scale(verse::ToVector3(finalHitrange(), 0));
        ar_aoe.emplace_back(made.get<aoe>())->setup(dmg(), dmgObj::hurts_monsters, holdingTurn());
    }
    wander();
}

// Areas that are gone compare equal to null and are dropped first; if none is left, no routine
// starts and the turn is not held.
void equip_end_aoe::OnStartTurn() {
    std::erase(ar_aoe, nullptr);
    if (!ar_aoe.empty()) start(co_strike());
}

Routine equip_end_aoe::co_strike() {
    const turn_hold hold(*this);
    co_await engine::next_frame();
    // A copy, since the hero is free to make more areas meanwhile.
    const std::vector<Ref<aoe>> areas = ar_aoe;
    // An area may vanish during the waits, hence the test. Its delay is waited out all the same.
    for (const Ref<aoe>& area : areas) {
        if (area) area->object().send("action");
        co_await engine::seconds(shotDelay);
    }
    wander();
}

// Each new place is measured from originPos and not from the present one, so moves do not add up:
// with a range of 2 an area stays within 2 units of where it was made.
void equip_end_aoe::wander() {
    if (randomPosRange <= 0) return;
    // The loop uses every entry without a test, so areas that ended during the strikes have to go
    // first.
    std::erase(ar_aoe, nullptr);
    for (const Ref<aoe>& area : ar_aoe) {
        if (area->waitTurn == 0) continue;
        const Vec2 place = area->originPos + engine::rng().in_unit_circle() * randomPosRange;
        area->object().set_position(verse::ToVector3(place));
    }
}

std::string equip_end_aoe::updatedDesc(const lvRange* range) {
    return addSubDesc(format(gameUtil::getOptionDesc("equip_end_aoe"), nameDesc(pre_aoe),
                             countDesc(holdingTurn_b, range), countDesc(areaCount_b, range), dmgDesc(range)),
                      range);
}

void equip_rush::describe(Type<equip_rush>& type) {
    type.base<armed_skill>();
    type.message("OnEndShot", &equip_rush::OnEndShot);
}
ENGINE_COMPONENT(equip_rush);

// Leaves out armed_skill::useSkill on purpose of _rushing, which stands in for the usual arming;
// the hero's flag is what the shot goes by.
void equip_rush::useSkill() {
    hero()->bl_rush_oneTime = true;
    _rushing = true;
    showAura(0);
}

void equip_rush::disarm() {
    armed_skill::disarm();
    _rushing = false;
}

// Asks _rushing instead of armed(), as useSkill sets nothing else on the skill. The test must
// precede disarm(), which clears the flag.
void equip_rush::OnEndShot() {
    if (!_rushing && !bl_auto) return;
    disarm();
    playSound(sound_end);
}

}  // namespace murko
