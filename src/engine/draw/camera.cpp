/*
 * Describes the camera and pixelation components to the type system and turns their settings into
 * pixels. A camera joins the drawing system's list while enabled, and its view is built afresh
 * from its object's place and its viewport at each call.
 */
#include "engine/draw/camera.h"

#include "engine/base/numbers.h"
#include "engine/content/type.h"
#include "engine/draw/drawing.h"

namespace engine {

void Camera::describe(Type<Camera>& type) {
    type.field("orthographic", &Camera::orthographic);
    type.field("size", &Camera::size);
    type.field("field_of_view", &Camera::field_of_view);
    type.field("near", &Camera::near);
    type.field("far", &Camera::far);
    type.field("viewport", &Camera::viewport);
    type.field("layers", &Camera::layers);
    type.field("depth", &Camera::depth);
    type.field("clear", &Camera::clear);
    type.field("background", &Camera::background);
    type.field("sky", &Camera::sky);
}
ENGINE_COMPONENT(Camera);

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = app().system<Drawing>().cameras();
    Camera* result = cameras.empty() ? nullptr : cameras.front();
    // Runs to the end, so the last of several tagged cameras wins.
    for (Camera* camera : cameras) {
        if (camera->object().tag() == "MainCamera") result = camera;
    }
    return result;
}

// Rounds the edges and not the size, so viewports that share an edge meet without a gap. The
// minimum of 1 also keeps `aspect` from dividing by zero.
PixelRect Camera::pixel_rect() const {
    const Vec2 screen = to_vec2(app().device().screen_size);
    const auto pixel = [&](Vec2 share) {
        return Vec2i{round_to_int(clamp01(share.x) * screen.x), round_to_int(clamp01(share.y) * screen.y)};
    };
    const Vec2i min = pixel(viewport.min());
    const Vec2i max = pixel(viewport.max());
    return {min.x, min.y, std::max(1, max.x - min.x), std::max(1, max.y - min.y)};
}

float Camera::aspect() const {
    return static_cast<float>(pixel_width()) / static_cast<float>(pixel_height());
}

View Camera::view() const {
    View view(position(), object().rotation(), {orthographic, size, field_of_view, near, far}, pixel_rect());
    view.camera = this;
    return view;
}

void Camera::on_enable() { app().system<Drawing>()._cameras.push_back(this); }

// Must undo `on_enable`, or the list would keep a pointer to a camera that is no longer live.
void Camera::on_disable() { std::erase(app().system<Drawing>()._cameras, this); }

void Pixelation::describe(Type<Pixelation>& type) { type.field("size", &Pixelation::size); }
ENGINE_COMPONENT(Pixelation);

// An applied size of 4 gives 6 pixels on a screen 1920 high and 2 on one 640 high.
int Pixelation::screen_pixels() const {
    constexpr float reference_height = 1280;
    const float scale = static_cast<float>(app().device().screen_size.y) / reference_height;
    return std::max(1, round_to_int(static_cast<float>(_applied) * scale));
}

}  // namespace engine
