/*
 * Copies rotation, position or zoom from a camera or the hero, frame by frame. MainCamera keeps
 * the list of enabled cameras that Billboard reads, while BillboardLate takes its camera from
 * heroCam.
 */
#include "units/camera/camera_aids.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace murko {

ENGINE_COMPONENT(MainCamera);

// The list is in order of enabling, so when the last camera is disabled the one before it takes
// over.
engine::Camera* MainCamera::cam() { return ar_cam->empty() ? nullptr : ar_cam->back().get(); }
Object* MainCamera::tr() { return cam() ? &cam()->object() : nullptr; }
void MainCamera::on_enable() { ar_cam->emplace_back(get<engine::Camera>()); }

void MainCamera::on_disable() {
    // Dead references go as well, so they cannot end up at the back of the list.
    std::erase_if(*ar_cam, [this](const Ref<engine::Camera>& listed) {
        return !listed || &listed->object() == &object();
    });
}

ENGINE_COMPONENT(Billboard);

void Billboard::on_frame() {
    if (const Object* eye = MainCamera::tr()) object().set_rotation(eye->rotation());
}

ENGINE_COMPONENT(BillboardLate);

void BillboardLate::on_create() {
    // Looked up only here: heroCam must exist before this component is created, or it will not
    // turn.
    if (heroCam::instance()) tr_cam = heroCam::instance()->cam->object();
}

void BillboardLate::on_late_frame() {
    if (tr_cam) object().set_rotation(tr_cam->rotation());
}

ENGINE_COMPONENT(traceHero);
ENGINE_COMPONENT(gameCam);

void traceHero::on_frame() {
    if (hero::instance()) object().set_position({hero::instance()->position().xy(), position().z});
}

void cam_nonePixelate::describe(Type<cam_nonePixelate>& type) {
    type.field("cam_main", &cam_nonePixelate::cam_main);
}
ENGINE_COMPONENT(cam_nonePixelate);

void cam_nonePixelate::on_create() { cam = get<engine::Camera>(); }

void cam_nonePixelate::on_frame() {
    cam->size = cam_main->size;
    cam->field_of_view = cam_main->field_of_view;
}

}  // namespace murko
