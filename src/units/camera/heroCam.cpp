/*
 * Moves, turns, zooms and shakes the camera rig. The work is split over several objects so that
 * the effects do not overwrite each other: this one has the position and heading, tr_anchor the
 * shake, and the camera its size. Gestures set targets and flags, which on_frame() applies or
 * clears. bl_lock decides whether followHero() may move the rig.
 */
#include "units/camera/heroCam.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/storage/storage.h"
#include "ui/common/ui_manager.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr const char* pixelOption = "option_pixel";
constexpr float zoomRange = 3;
constexpr float overviewSize = 5.5f;
constexpr float restStep = 45;
constexpr float offsetEasing = 0.05f;  // of the way left, each frame

}  // namespace

void heroCam::describe(Type<heroCam>& type) {
    type.field("cam", &heroCam::cam);
    type.field("freeCam_anchor", &heroCam::freeCam_anchor);
    type.field("freeCam", &heroCam::freeCam);
    type.field("tr_anchor", &heroCam::tr_anchor);
    type.field("subPos", &heroCam::subPos);
    type.field("pixelEf", &heroCam::pixelEf);
    type.field("fixedAddAngle", &heroCam::fixedAddAngle);
    type.operation("toggleMode", &heroCam::toggleMode);
    type.operation("togglePixelEf", &heroCam::togglePixelEf);
    type.operation("rotAni", &heroCam::rotAni);
}
ENGINE_COMPONENT(heroCam);

void heroCam::on_create() {
    become_instance();
    set_heading(fixedAddAngle);
    // The size that the camera starts with becomes the rest size, against which zoom limits and
    // ratios are measured.
    s_orth = t_orth = cam->size;
    s_pixelEf_size = pixelEf->size;
    freeCamLayers = freeCam->get<engine::Camera>()->layers;
    pixelEf->set_enabled(engine::prefs().get(pixelOption, 0) != 0);
}

void heroCam::on_frame() {
    cam->size = t_orth + subZoom;
    // Shifts the camera by what the size differs from rest: with s_orth 5 and a size of 7, the
    // local z is -2.
    cam->object().set_local_position({0, 0, s_orth - cam->size});
    checkPixelEf();
    subPos->set_local_position(lerp(subPos->local_position(), Vec3(tSubPos), offsetEasing));

    // move() raises movedThisFrame, so the first frame without a move ends the "moveCam" signal.
    if (!std::exchange(movedThisFrame, false)) set_bl_move(false);
    if (_bl_rot) {
        set_bl_rot(false);
    } else {
        // With no rotation since the last frame the heading snaps to a step: if fixedAddAngle is
        // 0, 50 becomes 45 and 70 becomes 90.
        set_heading(fixedAddAngle +
                    restStep * static_cast<float>(engine::round_to_int(heading() / restStep)));
    }
}

void heroCam::followHero() {
    if (bl_lock && hero::instance()) object().set_position(hero::instance()->position());
}

float heroCam::heading() const { return object().euler().z; }
void heroCam::set_heading(float degrees) { object().set_rotation(Quat::about_z(degrees)); }

float heroCam::zoomRatio() const { return cam->size / s_orth; }

float heroCam::r_orth() const {
    const float ratio = cam->size / s_orth;
    // Zooming out counts by half: a ratio of 1.5 gives 1.25, while 0.8 stays 0.8.
    return ratio > 1 ? (ratio - 1) * 0.5f + 1 : ratio;
}

Vec2 heroCam::floorAt(Vec2 pixels) const {
    const engine::Ray ray = cam->screen_ray(pixels);
    // Follows the ray to z = 0: from a height of 10 with a direction z of -0.5, it goes 20 lengths
    // forward. The ray must not run parallel to the floor.
    return (ray.origin - ray.direction * (ray.origin.z / ray.direction.z)).xy();
}

Vec2 heroCam::lookedAt() const { return floorAt(engine::to_vec2(engine::app().device().screen_size) / 2); }

void heroCam::set_bl_move(bool value) {
    if (std::exchange(_bl_move, value) != value) ui_manager::control("moveCam", value);
}

void heroCam::set_bl_rot(bool value) {
    if (std::exchange(_bl_rot, value) != value) ui_manager::control("rotCam", value);
}

void heroCam::shake(float pow, bool forced) {
    // A weaker shake does not interrupt a stronger one unless it is forced; one of equal strength
    // replaces it.
    if (pow <= 0 || (cor_shake.running() && pow < lastShakePow && !forced)) return;
    cor_shake.stop();
    cor_shake = start(co_shake(pow));
}

Routine heroCam::co_shake(float pow) {
    lastShakePow = pow;
    // The tween of an interrupted shake would go on pulling at the same anchor.
    engine::kill_tweens(*tr_anchor);
    co_await engine::end_of_frame();
    // A pow of 2 lasts 0.6 seconds and starts 0.4 off centre; below 1 only the distance shrinks,
    // not the time.
    const float seconds = 0.3f * std::max(1.0f, pow);
    tr_anchor->set_local_position(normalized(engine::rng().in_unit_circle()) * 0.2f * pow);
    engine::tween_local_position(*tr_anchor, {}, seconds).ease(engine::Ease::out_elastic);
    // Keeps cor_shake running as long as the tween, which is what shake() compares against.
    co_await engine::seconds(seconds);
}

// The aim's share of the size is left out: it is added again in every frame.
void heroCam::zoom(float factor) { zoomTo((cam->size - subZoom) / factor); }
void heroCam::zoomTo(float size) { t_orth = engine::clamp(size, s_orth - zoomRange, s_orth + zoomRange); }

void heroCam::move(Vec2 pixels) {
    set_bl_move(true);
    movedThisFrame = true;
    // `pixels` is a distance, so two floor points are subtracted. The rig goes the opposite way,
    // and the floor appears to follow the drag.
    moveTo(position().xy() - (floorAt(pixels) - floorAt({})));
}

void heroCam::moveTo(Vec2 point) {
    // Otherwise followHero() would pull the rig back.
    bl_lock = false;
    object().set_position({point, position().z});
}

void heroCam::rot(float degrees) {
    set_bl_rot(true);
    set_heading(heading() + degrees);
}

void heroCam::rotAni(float degrees) {
    engine::tween_turn(object(), {0, 0, degrees}, 0.35f).ease(engine::Ease::in_out_cubic);
}

void heroCam::toggleMode() {
    // The overview is reached only from a locked camera at exactly the rest size. From any other
    // state, including one with subZoom applied, the size returns to rest first.
    t_orth = bl_lock && cam->size == s_orth ? overviewSize : s_orth;
    checkPixelEf();
    lockCam();
    followHero();
}

void heroCam::reset() {
    t_orth = s_orth;
    checkPixelEf();
}

void heroCam::saveCam() {
    // Stores the target, not cam->size, so subZoom is not saved with it.
    saved_orth = t_orth;
    saved_pos = position();
    saved_bl_lock = bl_lock;
}

void heroCam::loadCam() {
    t_orth = saved_orth;
    object().set_position(saved_pos);
    bl_lock = saved_bl_lock;
    checkPixelEf();
}

void heroCam::togglePixelEf() {
    pixelEf->set_enabled(!pixelEf->enabled());
    engine::prefs().set(pixelOption, pixelEf->enabled() ? 1 : 0);
}

void heroCam::checkPixelEf() {
    // Computed from the initial size each time, so rounding does not build up: 200 at a zoom ratio
    // of 1.5 gives 250.
    pixelEf->size = engine::round_to_int(static_cast<float>(s_pixelEf_size) * r_orth());
    pixelEf->recalculate();
}

}  // namespace murko
