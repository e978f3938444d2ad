/*
 * Adapts cameras to a screen narrower than the reference by scaling fields of view and shrinking
 * viewports to a centred strip. Creation records the original fields of view before the first
 * check. Each later check, one per frame, multiplies those records, so the widening never
 * compounds.
 */
#include "units/camera/resolution_manager.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"

namespace murko {

void resolution_manager::describe(Type<resolution_manager>& type) {
    type.field("restrictWith", &resolution_manager::restrictWith);
    type.field("ref_resolution", &resolution_manager::ref_resolution);
    type.field("cam_safeArea", &resolution_manager::cam_safeArea);
    type.field("cam_fov", &resolution_manager::cam_fov);
    type.field("cam_fov_ratio", &resolution_manager::cam_fov_ratio);
}
ENGINE_COMPONENT(resolution_manager);

void resolution_manager::on_create() {
    become_instance();
    for (const Ref<engine::Camera>& camera : cam_fov) cam_zoomOutSValue.push_back(camera->field_of_view);
    check();
}

void resolution_manager::check() {
    const engine::Device& device = engine::app().device();
    const Vec2 screen = engine::to_vec2(device.screen_size);
    const float widthRatio = screen.x / screen.y, minWidthRatio = ref_resolution.x / ref_resolution.y;
    const bool narrow = restrictWith && widthRatio < minWidthRatio;

    // At 720 by 1600 the ratios are 0.5625 and 0.45, so 1.25 is softened to 1.2. A camera with a
    // share of 0.5 then gets 1.1, and 60 degrees become 66.
    fovRatio = narrow ? getFloatMutiplyToOne(minWidthRatio / widthRatio, 0.8f) : 1;
    for (size_t i = 0; i < cam_fov.size(); ++i) {
        cam_fov[i]->field_of_view =
            getFloatMutiplyToOne(fovRatio, cam_fov_ratio.at(i)) * cam_zoomOutSValue[i];
    }
    if (!narrow) return;
    const float safe = device.safe_area().height / screen.y;
    for (const Ref<engine::Camera>& camera : cam_safeArea) camera->viewport = {0, (1 - safe) / 2, 1, safe};
}

}  // namespace murko
