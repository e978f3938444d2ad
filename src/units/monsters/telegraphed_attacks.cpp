/*
 * Splits a monster's attack over two turns. act_ready stores an aim in savedDir, shows the marks
 * and sets bl_ready; on the next turn check rates the verb as committed, and co_act spends the
 * use, hides the marks and hands over to co_strike. What is marked and how the strike goes is left
 * to three subclasses: a zone that is tested for the hero, a fan of shots, and a charge that drags
 * the monster along behind its own bullet. The aim is not renewed after the announcement, which
 * gives the hero a turn to step aside.
 */
#include "units/monsters/telegraphed_attacks.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "run/gameUtil.h"
#include "units/damage/bullet.h"
#include "units/damage/detector.h"
#include "units/hero/hero.h"
#include "units/monsters/unitPathFollower.h"

namespace murko::nse {
namespace {

/// How far beside the hero a mark may point.
constexpr float aimScatter = 0.7f;
constexpr float meleeReach = 0.5f;
constexpr float longestRun = 1000;  // frames

/// In gaps from the middle of a fan, alternating left and right.
float placeInFan(int index, int count) {
    // An odd count has a shot in the middle, so three are placed at 0, 1 and -1. An even count
    // straddles the middle, so four are placed at 0.5, -0.5, 1.5 and -1.5.
    const bool odd = count % 2 == 1;
    const int pair = (odd ? index + 1 : index) / 2;
    const float gaps = static_cast<float>(pair) + (odd ? 0 : 0.5f);
    return (index % 2 == 1) == odd ? gaps : -gaps;
}

}  // namespace

void verb_telegraph::describe(Type<verb_telegraph>& type) {
    type.base<verb_dmg>();
    type.field("activeRange", &verb_telegraph::activeRange);
}

void verb_telegraph::check_ready() {
    // check has left -1 in aiScore unless the attack is already announced, so the rating starts
    // afresh from b_aiScore here.
    aiScore = usedUp() ? -1 : b_aiScore;
    verb_dmg::check_ready();
}

void verb_telegraph::act_ready() {
    if (coolTimer > 0 || (activeRange >= 0 && distToHero() >= activeRange)) return;
    bl_ready = true;
    const Vec2 astray = engine::rng().in_unit_circle();
    savedDir = toHero() + astray * engine::rng().real(0, aimScatter);
    showMarks(true);
    aimMarks();
}

float verb_telegraph::markAngle() const { return gameUtil::AngleTo({}, savedDir) - 90; }

void verb_telegraph::Enemy_OnActStart(verb& chosen) {
    if (&chosen != this) showMarks(false);
}

void verb_telegraph::Enemy_OnDeath() {
    verb_dmg::Enemy_OnDeath();
    showMarks(false);
}

Routine verb_telegraph::co_act() {
    // The use is counted and bl_ready cleared before the strike, so both hold even if the strike
    // ends early. From then on check answers -1 until act_ready has announced the attack again.
    spend();
    showMarks(false);
    bl_ready = false;
    co_await co_strike();
}

void verb_detectAtk::describe(Type<verb_detectAtk>& type) {
    type.base<verb_telegraph>();
    type.field("melee", &verb_detectAtk::melee);
    type.field("useEmptyAction", &verb_detectAtk::useEmptyAction);
    type.field("tr_detect", &verb_detectAtk::tr_detect);
}
ENGINE_COMPONENT(verb_detectAtk);

void verb_detectAtk::on_create() {
    verb_telegraph::on_create();
    detector = tr_detect->get_below<murko::detector>();
}

// co_act hides the mark before co_strike asks the detector what is in the zone, so hiding it must
// not stop the detecting.
void verb_detectAtk::showMarks(bool shown) { detector->setVisible(shown); }

void verb_detectAtk::aimMarks() { tr_detect->set_local_euler({0, 0, markAngle()}); }

bool verb_detectAtk::heroInZone() const {
    return std::ranges::count(detector->ar_obj(), Ref<Object>(hero::instance()->object())) > 0;
}

Routine verb_detectAtk::co_strike() {
    // The zone is asked once, before the run. A hero who leaves it during the run is still struck
    // at.
    if (heroInZone()) {
        if (melee) co_await co_runToHero();
        enemy->headTo(melee ? toHero() : savedDir);
        co_await co_shots(aniDelayToDmg);
    } else if (useEmptyAction) {
        enemy->headTo(savedDir);
        swing();
        co_await engine::seconds(aniDelayToDmg);
        shakeCamera();
        try_ef_shot();
    }
}

Routine verb_detectAtk::co_runToHero() {
    ani().play("run");
    astarAi().setCourse(heroPos());
    // Counts frames by the share that walk reports, so the limit means the same time at different
    // frame rates.
    float spent = 0;
    // At the end of a path that stops short there is nothing to wait for.
    while (spent < longestRun && distToHero() > meleeReach && !astarAi().arrived()) {
        spent += walk();
        co_await engine::next_frame();
    }
    ani().play("idle");
}

void verb_detectAtk::shoot() {
    fire();
    try_ef_shot();
    shakeCamera();
}

void verb_fixShot::describe(Type<verb_fixShot>& type) {
    type.base<verb_telegraph>();
    type.field("multiShotNum", &verb_fixShot::multiShotNum);
    type.field("multiShotAngle", &verb_fixShot::multiShotAngle);
    type.field("gbj_display", &verb_fixShot::gbj_display);
}
ENGINE_COMPONENT(verb_fixShot);

void verb_fixShot::on_create() {
    verb_telegraph::on_create();
    // A count of 0 or less still gives one shot. ar_display then holds the original and
    // multiShotNum - 1 copies.
    multiShotNum = std::max(multiShotNum, 1);
    ar_display = {gbj_display};
    for (int i = 1; i < multiShotNum; ++i)
        ar_display.emplace_back(engine::duplicate(*gbj_display, &object()));
    showMarks(false);
}

void verb_fixShot::showMarks(bool shown) {
    for (const Ref<Object>& mark : ar_display) mark->set_active(shown);
}

void verb_fixShot::aimMarks() {
    int index = 0;
    for (const Ref<Object>& mark : ar_display) {
        // With three marks 25 degrees apart, the turns are markAngle plus 0, 25 and -25.
        mark->set_local_euler({0, 0, markAngle() + placeInFan(index++, multiShotNum) * multiShotAngle});
    }
}

Routine verb_fixShot::co_strike() {
    enemy->headTo(savedDir);
    co_await co_shots(aniDelayToDmg);
}

void verb_fixShot::shoot() {
    for (const Ref<Object>& mark : ar_display) {
        // A direct bullet may have come back as a fatal reflection.
        if (enemy->bl_death()) return;
        fire(mark->up().xy());
    }
    try_ef_shot();
    shakeCamera();
}

void verb_rushDmg::describe(Type<verb_rushDmg>& type) {
    type.base<verb_telegraph>();
    type.field("gbj_display", &verb_rushDmg::gbj_display);
}
ENGINE_COMPONENT(verb_rushDmg);

void verb_rushDmg::on_create() {
    verb_telegraph::on_create();
    showMarks(false);
}

void verb_rushDmg::aimMarks() {
    gbj_display->set_local_euler({0, 0, markAngle()});
    enemy->headTo(savedDir);
}

Routine verb_rushDmg::co_strike() {
    enemy->headTo(savedDir);
    enemy->playSound(enemy->sound_attack, true);
    co_await engine::seconds(aniDelayToDmg);

    const Ref<bullet> mount = fire(gbj_display->up().xy());
    // As with the fan, the shot may already have come back and killed the monster.
    if (enemy->bl_death()) co_return;
    if (mount->tr_skin) mount->tr_skin->set_local_scale(mount->tr_skin->local_scale() * enemy->skinScale);
    try_ef_shot();
    shakeCamera();
    ani().play(aniCode, 0);

    while (mount && !mount->bl_death()) {
        ani().set_float("speed", mount->speed);
        // Only x and y follow the bullet; the monster keeps its own z.
        object().set_position({mount->position().xy(), position().z});
        enemy->headTo(mount->dir);
        co_await engine::next_frame();
    }
    // The charge moved the object without its path follower, which has to be told the new place
    // and lose its old course.
    astarAi().settleAt(position().xy());
    ani().set_float("speed", enemy->aniSpeed());
    ani().play("idle");
}

}  // namespace murko::nse
