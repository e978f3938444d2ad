/*
 * Turns the live components into the passes of one frame. `compose` first gathers the drawables
 * that no canvas draws, once for all cameras, then gives each camera still worth drawing a pass,
 * by depth. Within a pass solid drawables go straight to the draw list, while the others wait in
 * `_sorted` until their order is known. `_top_level` and `_sorted` hold plain pointers, so the
 * drawables must stay as they are until the last pass ends.
 */
#include "engine/draw/drawing.h"

#include <algorithm>
#include <bit>

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/light.h"

namespace engine {
namespace {

float nearness(const View& view, const Drawable& drawable) {
    const float depth = view.depth_of(drawable.position());
    return std::isnan(depth) ? 0 : -depth;  // sorting needs a total order
}

/// The bits of a signed number, moved so that they compare as the number does.
std::uint32_t ordered_bits(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000U; }

/// The same for a float that is not NaN. -0 is 0 first, since the two compare equal.
std::uint32_t ordered_bits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    // The bits of a negative float grow as it falls, so all are flipped; a positive one only gains
    // the top bit. -1 goes from 0xBF800000 to 0x407FFFFF, below 1, which goes from 0x3F800000 to
    // 0xBF800000.
    return (bits & 0x80000000U) != 0 ? ~bits : bits ^ 0x80000000U;
}

}  // namespace

// The layer fills the upper half, so the order counts only within a layer. Order -1 becomes
// 0x7FFFFFFF and sorts just before 0, which becomes 0x80000000.
Drawing::Entry::Entry(int layer, int order, float nearness, std::uint64_t serial, Drawable* drawable)
    : rank(std::uint64_t{ordered_bits(layer)} << 32 | ordered_bits(order)),
      nearness(ordered_bits(nearness)),
      serial(serial),
      drawable(drawable) {}

void Drawing::render() {
    if (auto* renderer = app().find<Renderer>()) render(*renderer);
}

const Frame& Drawing::compose() {
    _batcher.begin_frame(app().device().screen_size);
    gather_top_level();
    std::vector<Camera*> cameras = _cameras;
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    // A camera that paints over the whole screen makes those before it pointless.
    auto first = cameras.begin();
    for (auto camera = first; camera != cameras.end(); ++camera) {
        if ((*camera)->clear == Camera::Clear::color && (*camera)->viewport == Rect{0, 0, 1, 1})
            first = camera;
    }
    std::for_each(first, cameras.end(), [&](const Camera* camera) { draw_camera(*camera); });
    return _batcher.frame();
}

void Drawing::add(Drawable& drawable) {
    drawable._slot = _drawables.size();
    drawable._serial = ++_last_serial;
    _drawables.push_back(&drawable);
}

// Takes constant time: the last drawable moves into the freed slot and is told its new place. That
// shuffles the list, so ties in drawing order are settled by `_serial` and not by position here.
void Drawing::remove(Drawable& drawable) {
    _drawables[drawable._slot] = _drawables.back();
    _drawables[drawable._slot]->_slot = drawable._slot;
    _drawables.pop_back();
}

void Drawing::gather_top_level() {
    _canvases.clear();
    for (const Drawable* drawable : _drawables) {
        if (drawable->draws_descendants()) _canvases.push_back(&drawable->object());
    }
    std::ranges::sort(_canvases);
    const auto on_canvas = [&](const Object* object) {
        while (object != nullptr && !std::ranges::binary_search(_canvases, object)) object = object->parent();
        return object != nullptr;
    };
    _top_level.clear();
    for (Drawable* drawable : _drawables) {
        const Object& object = drawable->object();
        // A canvas is looked up from its parent, or it would find itself and never be drawn.
        // Another drawable on the canvas's own object does count as on it.
        if (!on_canvas(drawable->draws_descendants() ? object.parent() : &object))
            _top_level.push_back(drawable);
    }
}

void Drawing::draw_camera(const Camera& camera) {
    const View view = camera.view();
    const auto* pixelation = camera.get<Pixelation>();
    _batcher.begin_pass({
        .world_to_clip = view.world_to_clip(),
        .viewport = view.viewport,
        .clear_color = camera.clear == Camera::Clear::color ? std::optional(camera.background) : std::nullopt,
        .clear_depth = camera.clear != Camera::Clear::nothing,
        .pixel_size = pixelation != nullptr && pixelation->live() ? pixelation->screen_pixels() : 1,
    });
    const Lighting lighting = lighting_for(camera, view);
    DrawList list(_batcher, view, lighting);
    _sorted.clear();
    for (Drawable* drawable : _top_level) {
        if (!camera.layers.has(drawable->object().layer())) continue;
        // Solid ones go first, so the depth they write is there when the sorted ones are drawn.
        if (drawable->solid()) {
            drawable->draw(list);
        } else {
            _sorted.push_back({static_cast<int>(drawable->sorting_layer), drawable->sorting_order,
                               nearness(view, *drawable), drawable->_serial, drawable});
        }
    }
    // `std::sort` may swap equals, but no two serials are the same, so the order is fully settled.
    std::sort(_sorted.begin(), _sorted.end());
    for (const Entry& entry : _sorted) entry.drawable->draw(list);
    _batcher.end_pass();
}

Lighting Drawing::lighting_for(const Camera& camera, const View& view) const {
    Lighting lighting{ambient, normalized(camera.sky)};
    for (const Light* light : _lights) {
        if (!camera.layers.has(light->object().layer())) continue;
        const Vec3 amount = rgb(light->color) * light->intensity;
        if (light->kind == Light::Kind::directional) {
            lighting.suns.push_back({-light->object().forward(), amount});
        } else if (view.sees(light->position(), light->range)) {
            lighting.lamps.push_back({light->position(), amount, light->range});
        }
    }
    // Lamps do not count here: a camera that sees only point lights still gets the key light.
    if (lighting.suns.empty()) lighting.suns.push_back(Lighting::key_light(view));
    return lighting;
}

}  // namespace engine
