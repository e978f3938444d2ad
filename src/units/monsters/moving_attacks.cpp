/*
 * Gives monsters attacks that combine movement with a strike or a shot. co_move() is the shared
 * part: it either closes in on the hero or picks a place to stand and walks or teleports there.
 * One attack moves only when the hero is out of reach or sight and strikes in the same turn if it
 * can. The other collects aimed turns in aimCount, which also governs its rating and the line
 * drawn on the hero, and shoots once enough have passed. Both check range and sight again after
 * moving, because the move changes them.
 */
#include "units/monsters/moving_attacks.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/control/aimLine.h"
#include "units/monsters/unitPathFollower.h"

namespace murko::nse {
namespace {

constexpr int placeTries = 120;
/// An archer stands this far inside its range.
constexpr float rangeMargin = 0.3f;

// Casts a circle of the monster's own collision size, so a gap too narrow for its body counts as
// blocked.
bool wayIsClear(Vec2 from, Vec2 direction, float reach) {
    return !engine::physics().circle_cast(from, enemy::collSize, direction, reach, gameUtil::layer_block);
}

}  // namespace

void verb_moveDmg::describe(Type<verb_moveDmg>& type) {
    type.base<verb_dmg>();
    type.field("keepAway", &verb_moveDmg::keepAway);
    type.field("isTeleport", &verb_moveDmg::isTeleport);
    type.field("pre_ef_teleport", &verb_moveDmg::pre_ef_teleport);
    type.field("stopDistToHero", &verb_moveDmg::stopDistToHero);
    type.field("target_moveTick", &verb_moveDmg::target_moveTick);
}

// A monster with no speed skips the movement but still waits a frame.
Routine verb_moveDmg::co_move() {
    if (enemy->moveSpeed() > 0) {
        ani().play("run");
        co_await engine::next_frame();
        if (keepAway || isTeleport) {
            Vec2 target = findStandingPlace();
            // The chosen place may lie outside the valid cells, and then the monster stays where
            // it is.
            if (!verse::isValidCell(verse::ToCell(target))) target = position().xy();
            co_await (isTeleport ? co_teleport(target) : co_walkTo(target));
        } else {
            astarAi().setCourse(heroPos());
            co_await co_approach(stopDistToHero, target_moveTick);
        }
        ani().play("idle");
    }
    co_await engine::next_frame();
}

/// Straight away from the hero if nothing is in the way, else the farthest place in its sight that turns up.
Vec2 verb_moveDmg::findStandingPlace() const {
    const Vec2 away = normalized(-toHero());
    // The distance is measured from the hero, on the side where the monster already stands.
    const Vec2 straight = heroPos() + away * keepAwayDist();
    if (wayIsClear(heroPos(), away, keepAwayDist())) return straight;

    const float farthest = keepAway ? keepAwayDist() : stopDistToHero - 0.01f;
    // Each try takes a random direction and a slightly shorter reach. With a farthest distance of
    // 3 the first try is 3 * 119 / 120 = 2.975, and the last is 0.
    for (int k = placeTries - 1; k >= 0; --k) {
        const Vec2 direction = normalized(engine::rng().in_unit_circle());
        const float reach = farthest * static_cast<float>(k) / placeTries;
        if (wayIsClear(heroPos(), direction, reach)) return heroPos() + direction * reach;
    }
    return straight;
}

Routine verb_moveDmg::co_teleport(Vec2 target) {
    // The puff of its departure stays where it was.
    if (Object* puff = enemy->attachEf(pre_ef_teleport, true)) puff->set_parent(nullptr);
    astarAi().settleAt(target);
    enemy->attachEf(pre_ef_teleport, true);
    co_await engine::next_frame();
}

Routine verb_moveDmg::co_walkTo(Vec2 target) {
    astarAi().setCourse(target);
    float spent = 0;
    // The budget is tested before each step, so the last step may run slightly over it.
    while (spent <= moveBudget(target_moveTick) && !astarAi().arrived()) {
        spent += walk();
        co_await engine::next_frame();
    }
}

void verb_moveAtk::describe(Type<verb_moveAtk>& type) {
    type.base<verb_moveDmg>();
    type.field("atkRange", &verb_moveAtk::atkRange);
}
ENGINE_COMPONENT(verb_moveAtk);

// spend() comes after the second check, so a turn that only brings the monster closer does not
// call it.
Routine verb_moveAtk::co_act() {
    if (distToHero() >= atkRange || !seesHero()) co_await co_move();
    ani().play("idle");
    if (distToHero() > atkRange || !seesHero()) co_return;
    spend();
    enemy->headTo(toHero());
    co_await co_shots(aniDelayToDmg);
}

void verb_aimAtk::describe(Type<verb_aimAtk>& type) {
    type.base<verb_moveDmg>();
    type.field("atkRange", &verb_aimAtk::atkRange);
    type.field("aimTurn", &verb_aimAtk::aimTurn);
    type.field("forcedShot", &verb_aimAtk::forcedShot);
    type.field("movingShot", &verb_aimAtk::movingShot);
    type.field("color_display", &verb_aimAtk::color_display);
}
ENGINE_COMPONENT(verb_aimAtk);

void verb_aimAtk::on_create() {
    verb_moveDmg::on_create();
    aimLine = object().get_below<murko::aimLine>();
}

// Keeps the place within both shooting range and one move: an atkRange of 3 allows at most 2.7.
float verb_aimAtk::keepAwayDist() const { return std::min(atkRange - rangeMargin, maxMoveDist()); }

// The aimCount test matters when aimTurn is 0: the aim is then complete from the start, but the
// verb must not rate itself as committed.
void verb_aimAtk::check() { rate(aimCount > 0 && aimComplete() && mayShoot() ? committed : b_aiScore); }

void verb_aimAtk::on_frame() {
    if (aimCount > 0) showLine(hasTarget());
}

void verb_aimAtk::showLine(bool shown) {
    if (!aimLine) return;
    aimLine->visible(shown, color_display);
    if (shown) aimLine->setup(position().xy(), heroPos());
}

void verb_aimAtk::loseAim() {
    aimCount = 0;
    showLine(false);
}

// An attack with movingShot gives up its aim here, at the end of the turn; the others do so at the
// start of co_act().
void verb_aimAtk::Enemy_OnTurnEnd() {
    if (movingShot && !hasTarget()) loseAim();
}

void verb_aimAtk::Enemy_OnDeath() {
    verb_moveDmg::Enemy_OnDeath();
    loseAim();
}

// With aimTurn 1 and the hero in view, the first turn moves and raises aimCount to 1, and the
// second shoots without moving unless movingShot is set. After a lost aim the monster moves and
// may begin aiming again in the same turn.
Routine verb_aimAtk::co_act() {
    const bool lost = !mayShoot() && !movingShot;
    if (lost) loseAim();
    if (lost || movingShot || !aimComplete()) co_await co_move();
    if (!mayShoot()) co_return;

    if (aimComplete()) {
        co_await co_release();
    } else if (seesHero()) {
        ++aimCount;
        enemy->headTo(toHero());
    }
}

Routine verb_aimAtk::co_release() {
    // Clearing the count first stops on_frame() from updating the line, so it stays where
    // showLine(true) puts it during the delay.
    aimCount = 0;
    spend();
    enemy->headTo(toHero());
    swing();
    showLine(true);
    co_await engine::seconds(aniDelayToDmg);
    showLine(false);
    // The delay has already been waited out with the line showing, so none is passed on.
    co_await co_shots(std::nullopt);
}

void verb_aimAtk::shoot() {
    fire();
    try_ef_shot();
}

}  // namespace murko::nse
