/*
 * Rates the verbs of a monster, runs the chosen one as a coroutine and gives the turn back through
 * actEnd. The cool-down is counted in ratings, not in seconds: rate takes one off coolTimer, while
 * check_ready only reads it, so a turn that calls both counts once.
 */
#include "units/monsters/verb.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "run/gameUtil.h"
#include "units/hero/hero.h"
#include "units/monsters/unitPathFollower.h"

namespace murko::nse {

void enemy_part::describe(Type<enemy_part>& type) {
    type.message("Enemy_OnActStart", &enemy_part::Enemy_OnActStart);
    type.message("Enemy_OnTurnEnd", &enemy_part::Enemy_OnTurnEnd);
    type.message("Enemy_OnDeath", &enemy_part::Enemy_OnDeath);
    type.message("Enemy_OnVisible", &enemy_part::Enemy_OnVisible);
    type.message("Enemy_OnHeadTo", &enemy_part::Enemy_OnHeadTo);
}

unitPathFollower& enemy_part::astarAi() const { return *enemy->astarAi; }
engine::Animator& enemy_part::ani() const { return *enemy->ani; }
Vec2 enemy_part::heroPos() { return hero::instance()->position().xy(); }

void verb::describe(Type<verb>& type) {
    type.base<enemy_part>();
    type.field("b_aiScore", &verb::b_aiScore);
    type.field("coolTime", &verb::coolTime);
    type.field("maxCastCount", &verb::maxCastCount);
    type.saved("coolTimer", &verb::coolTimer);
    type.saved("castCount", &verb::castCount);
}

void verb::on_create() {
    enemy_part::on_create();
    aiScore = b_aiScore;
}

void verb::rate(int score) {
    aiScore = score;
    if (aiScore >= committed) return;
    // With a coolTime of 2, the first rating after a use counts down to 1 and refuses, and the
    // second reaches 0 and allows. The countdown stands first so that it runs for a used-up verb
    // too.
    if (--coolTimer > 0 || usedUp()) aiScore = -1;
}

void verb::check_ready() {
    if (aiScore < committed && coolTimer > 0) aiScore = -1;
}

void verb::spend() {
    coolTimer = coolTime;
    ++castCount;
}

Routine verb::co_takeTurn() {
    try {
        co_await co_act();
    } catch (...) {
        enemy->actEnd();
        throw;
    }
    enemy->actEnd();
}

float verb::moveBudget(float target_moveTick) const {
    // walk covers aniSpeed in a frame, so the distance comes to moveSpeed * target_moveTick at
    // whatever aniSpeed. A moveSpeed of 2, an aniSpeed of 4 and 60 ticks give 30 frames.
    return enemy->moveSpeed() / enemy->aniSpeed() * target_moveTick;
}

float verb::walk() {
    const float share = gameUtil::timeScale();
    astarAi().step(enemy->aniSpeed() * share);
    return share;
}

Routine verb::co_approach(float stopDist, float target_moveTick) {
    float spent = 0;
    // Being near is not enough: behind a block the monster walks on until it sees the hero.
    while (spent <= moveBudget(target_moveTick) && (distToHero() > stopDist || !seesHero())) {
        spent += walk();
        co_await engine::next_frame();
    }
}

void showEffect(const murko::enemy& monster, const Template& pre, float scale, en_angleType angle) {
    if (!pre) return;
    Object& effect = engine::instantiate(pre, monster.position(), pre.prototype().local_rotation());
    effect.set_local_scale(Vec3::all(scale > 0 ? scale : monster.skinScale));
    if (angle == en_angleType::random) effect.set_rotation(Quat::about_z(engine::rng().real(0, 360)));
    if (angle == en_angleType::head) effect.set_rotation(Quat::about_z(monster.angle()));
}

}  // namespace murko::nse
