// The free camera: the close-up of a map event, and the lap of honour after a boss.
#include "engine/anim/tween.h"
#include "engine/draw/camera.h"
#include "run/floor/block.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/hud/ui_enemyHpBar.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

using engine::Ease;

// Seconds.
constexpr float glideTime = 0.6f, swoopTime = 0.5f, circleTime = 2;
// Degrees from the subject's own heading: the camera passes in front of its face.
constexpr float circleStart = 125, circleSweep = 90;
// The hero mostly wins from close by, where the body and what it drops would fill the picture.
constexpr LayerMask inTheVictorsWay = gameUtil::layer_enemy | gameUtil::layer_item;

// Having the tag does not prove that an object has a block component, so that is checked first.
void openBossDoors() {
    for (const Object* object : engine::find_all_with_tag("block")) {
        block* door = object->get<block>();
        if (door && door->isBossDoor) door->destroy();
    }
}

}  // namespace

// Puts the free camera exactly over the rig's own, so the switch shows no jump. Running tweens are
// stopped first: they would pull it off that pose, and a return still gliding would end by hiding
// the anchor. The anchor is placed before the camera it carries, or moving it would drag the
// camera along.
void heroCam::showFreeCam() {
    engine::kill_tweens(*freeCam);
    engine::kill_tweens(*freeCam_anchor);
    freeCam_anchor->set_position(position());
    freeCam_anchor->set_rotation(object().rotation());
    freeCam->set_position(cam->position());
    freeCam->set_rotation(cam->object().rotation());
    freeCam_anchor->set_active(true);
}

void heroCam::frameFreeCam(Framing framing, float seconds) {
    // Masks the saved layers, not the current ones, so a framing that leaves nothing out brings
    // back what an earlier one hid.
    freeCam->get<engine::Camera>()->layers = {freeCamLayers.bits & ~framing.leftOut.bits};
    // Back 2.5 and up 1.5 make the local point (0, -2.5, -1.5).
    engine::tween_local_position(*freeCam, real_back * framing.back + real_up * framing.up, seconds)
        .ease(Ease::in_out_flash)
        .real_time();
    engine::tween_local_rotation(*freeCam, Quat::from_euler(framing.euler), seconds)
        .ease(Ease::in_out_flash)
        .real_time();
}

void heroCam::moveToCharacter() {
    showFreeCam();
    frameFreeCam({2.5f, 1.5f, {-55, 0, 0}}, glideTime);
    // The tweened number is ignored: the tween serves to run the callback during the glide, so the
    // anchor keeps up with a moving rig.
    engine::tween_value(*freeCam_anchor, 0, 1, glideTime, [this](float) {
        freeCam_anchor->set_position(position());
    }).real_time();
}

void heroCam::moveToOrigin() {
    engine::kill_tweens(*freeCam);
    engine::kill_tweens(*freeCam_anchor);
    engine::tween_rotation(*freeCam, cam->object().rotation(), glideTime)
        .ease(Ease::in_out_flash)
        .real_time();
    engine::tween_position(*freeCam, cam->position(), glideTime)
        .ease(Ease::in_out_flash)
        .real_time()
        .on_complete(*this, [this] { freeCam_anchor->set_active(false); });
}

void heroCam::startBossKillAction(enemy& boss) {
    cor_bossKill.stop();
    cor_bossKill = start(co_bossKill(boss));
}

Routine heroCam::co_bossKill(Ref<enemy> boss) {
    showFreeCam();
    game::instance()->startSlowMotion(350, 0.1f);
    game::instance()->turnFreeze_timer = 200;

    Framing framing{boss->customDeathCamPos.x, boss->customDeathCamPos.y, {-69, 0, 15}};
    // A negative x selects the default framing. Up is toward negative z, so a health bar at z -2
    // gives a height of 1.9.
    if (framing.back < 0) {
        framing.back = 1.8f;
        framing.up = 0.95f * -boss->hpBar->position().z;
    }
    co_await co_circle(boss->object(), boss->angle(), framing);
    const Ref<hero> victor = hero::instance();
    co_await co_circle(victor->object(), victor->tr_skin->euler().z,
                       {1.25f, 0.67f, {-69, 0, -15}, inTheVictorsWay});

    moveToOrigin();
    // After two circles of 2.5 seconds, this wait puts the opening of the doors about 7 seconds
    // in, with the 0.6 second glide home already over.
    co_await engine::real_seconds(2);
    openBossDoors();
    // Gives the doors a frame to go before the map is scanned.
    co_await engine::next_frame();
    map::instance()->scanAstar();
}

Routine heroCam::co_circle(Ref<Object> subject, float subjectHeading, Framing framing) {
    Object& anchor = *freeCam_anchor;
    const auto chase = [&anchor, subject, from = anchor.position()](float share) {
        // If the subject has gone, the anchor stays where it last stood.
        if (subject) anchor.set_position(lerp(from, subject->position(), share));
    };
    const auto turn = [&anchor](float degrees, float seconds) {
        return engine::tween_rotation(anchor, Quat::about_z(degrees), seconds).real_time();
    };

    engine::kill_tweens(anchor);
    engine::tween_value(anchor, 0, 1, swoopTime, chase).ease(Ease::in_flash).real_time();
    turn(subjectHeading + circleStart, swoopTime).ease(Ease::in_flash);
    frameFreeCam(framing, swoopTime);
    co_await engine::real_seconds(swoopTime);

    engine::kill_tweens(anchor);
    // From 1 to 1 the share never changes, which pins the anchor to the subject even if it moves.
    engine::tween_value(anchor, 1, 1, circleTime, chase).real_time();
    // For a heading of 30, the anchor turns from 155 to 245 degrees.
    turn(subjectHeading + circleStart + circleSweep, circleTime).ease(Ease::linear);
    co_await engine::real_seconds(circleTime);
}

}  // namespace murko
