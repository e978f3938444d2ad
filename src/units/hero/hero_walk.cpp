// The walk to a tapped point, which is the only way into a map event or down the stairs.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/physics.h"
#include "record/strings/localStr.h"
#include "run/floor/block.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/camera/heroCam.h"
#include "units/control/playerControl.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

// World units.
constexpr float handlingRadius = 0.2f;
// Close enough to the target to count as arrived.
constexpr float stopDistance = 0.1f;
// Moving less than this in a frame means that something blocks the way, which ends the walk.
constexpr float stuckDistance = 0.01f;

// For a frame at 60 a second.
constexpr float ticksPerFrame = 2.5f;
// With a moveSpeed() of 3 and a buff_moveDist of 1, a frame costs about 0.023, so a point of
// stamina lasts some 43 frames.
constexpr float costPerFrame = 0.07f;

}  // namespace

// A walk after a skill or near a living boss is refused with a message; a tap during a walk or
// while _fuel is left is ignored silently.
void hero::startTargetMove(Vec2 target) {
    if (skillComboCount() > 0) return refuseWalk("cantUseTargetMoveAfterSkill");
    if (game::bl_bossFloor() && game::bl_bossAlive()) return refuseWalk("cantUseTargetMoveInBoss");
    if (bl_targetMove || _fuel > 0) return;

    playerControl::instance()->set_fx_pointer(target);
    // Set before the coroutine starts, because co_targetMove() ends as soon as it finds this
    // false.
    bl_targetMove = true;
    heroCam::instance()->lockCam();
    fuel_targetMove = 1;
    cor_startTargetMove = start(co_targetMove());
    // The follower is brought to the hero first, so that the path is searched from where the hero
    // stands.
    astarAi->teleport(position());
    astarAi->set_destination(target);
    astarAi->search_path();
}

void hero::refuseWalk(const char* key) {
    const heroCam& rig = *heroCam::instance();
    gameUtil::ef_textLog(rig.lookedAt(), localStr::getStr(key), Color::red, logScale * rig.zoomRatio());
}

// Runs in three stages: switch the collider off and on to settle what is underfoot, walk frame by
// frame, then switch it again at the end to enter what lies there. If the walk is ended from
// elsewhere, the coroutine returns without calling endTargetMove().
Routine hero::co_targetMove() {
    // What the hero stands on is entered now, while it is ignored, so that it can be walked away from.
    bl_startUse = true;
    coll_use->set_enabled(false);
    co_await engine::end_of_frame();
    coll_use->set_enabled(true);

    // Far from any real position, so the first frame is not mistaken for being stuck.
    Vec2 previous{-999, -999};
    for (int pass = 0;; ++pass) {
        co_await engine::end_of_frame();
        // The first pass still ignores what the collider has just touched again; from the second
        // on, places can be entered.
        if (pass > 0) bl_startUse = false;
        for (const engine::Collider* near :
             engine::physics().overlap_circle(position().xy(), handlingRadius, layer_physics)) {
            if (near->object().tag() == "deco") useDeco(near->object());
        }
        openDoorsNearby();
        // Tested again after decorations, doors and the step itself, since what they set off may
        // have ended the walk.
        if (!bl_targetMove) co_return;
        if (game::instance()->bl_pause) continue;

        const bool goesOn = walkOn(previous);
        if (!bl_targetMove) co_return;
        if (!goesOn) break;
        previous = position().xy();
    }

    // Enters whatever lies under the spot where it stopped.
    bl_startUse = false;
    coll_use->set_enabled(false);
    co_await engine::end_of_frame();
    coll_use->set_enabled(true);
    co_await engine::end_of_frame();
    endTargetMove();
}

// Moves by one frame and tells whether to go on. The walk stops on arrival, when blocked, or when
// its fuel is gone while enemies are alert. Without alert enemies the fuel may run below 0 and the
// hero walks on.
bool hero::walkOn(Vec2 previous) {
    const float frames = gameUtil::timeScale();
    ani()->play("run" + aniWeaponCode());
    const Vec2 from = position().xy();
    astarAi->step(ticksPerFrame * frames);
    const Vec2 at = position().xy();
    // No movement gives no direction, so the hero keeps facing the way it did.
    if (at != from) headTo(at - from);

    const float cost = costPerFrame / (moveSpeed() * buff_moveDist) * frames;
    set_steminaDecimal(_steminaDecimal - cost);
    fuel_targetMove -= cost;

    if (fuel_targetMove <= 0 && game::bl_enemyAlert()) return false;
    return distance(at, previous) > stuckDistance && distance(at, astarAi->destination()) > stopDistance;
}

void hero::openDoorsNearby() {
    for (const engine::Collider* near :
         engine::physics().overlap_circle(position().xy(), handlingRadius, layer_physics)) {
        block* door = near->object().tag() == "block" ? near->get<block>() : nullptr;
        if (door && door->isDoor) door->destroy();
    }
}

// True once per place and turn: the place is remembered in ar_usedGbj until endTurn() clears the
// list. This keeps the collider's switching at the end of a walk from using it twice.
bool hero::walksInto(Object& place) {
    const Ref<Object> entered = place;
    if (bl_startUse || !bl_targetMove || std::ranges::count(ar_usedGbj, entered) > 0) return false;
    ar_usedGbj.push_back(entered);
    return true;
}

void hero::endTargetMove() {
    cor_startTargetMove.stop();
    openDoorsNearby();
    // bl_targetMove is still set here, which tells endTurn() to go to idle and not to charge
    // another turn.
    endTurn();
}

}  // namespace murko
