/*
 * Draws a sprite as one quad per visible repeat, and finds where a ray meets its rectangle.
 * Drawing and hit testing both go through placement() and extent(), so what is hit matches what is
 * seen, billboards included.
 */
#include "engine/draw/sprite_renderer.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/view.h"

namespace engine {
namespace {

constexpr float pixels_per_unit = 100;
constexpr float most_repeats = 64;

/// Calls `piece(where, shown)` for each repeat along one axis, with the ranges of the quad and of the
/// picture that it covers. An atlas cannot wrap, so each repeat is a quad of its own.
template <class Piece>
void each_repeat(float repeats, float offset, Piece piece) {
    // The lower limit keeps the division below away from zero; the upper one bounds the work to 65
    // pieces an axis, as a scrolled picture is cut at both ends.
    repeats = clamp(repeats, 1 / most_repeats, most_repeats);
    // Only the fraction matters, since the picture wraps: an offset of -0.25 starts at 0.75. With
    // 2 repeats from 0.25 the pieces cover 0 to 0.375, 0.375 to 0.875 and 0.875 to 1 of the quad,
    // showing 0.25 to 1, 0 to 1 and 0 to 0.25 of the picture.
    const float start = offset - std::floor(offset);
    const float end = start + repeats;
    for (int i = 0; static_cast<float>(i) < end; ++i) {
        const auto whole = static_cast<float>(i);
        const Vec2 range{std::max(whole, start), std::min(whole + 1, end)};
        piece((range - Vec2{start, start}) / repeats, range - Vec2{whole, whole});
    }
}

}  // namespace

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<Drawable>();
    type.field("sprite", &SpriteRenderer::sprite);
    type.field("color", &SpriteRenderer::color);
    type.field("size", &SpriteRenderer::size);
    type.field("pivot", &SpriteRenderer::pivot);
    type.field("tiling", &SpriteRenderer::tiling);
    type.field("offset", &SpriteRenderer::offset);
    type.field("additive", &SpriteRenderer::additive);
    type.field("opaque", &SpriteRenderer::opaque);
    type.field("billboard", &SpriteRenderer::billboard);
    type.field("on_top", &SpriteRenderer::on_top);
}
ENGINE_COMPONENT(SpriteRenderer);

Mat4 SpriteRenderer::placement(const View& view) const {
    if (!billboard) return object().world_matrix();
    const Quat facing = Quat::looking(view.forward, view.up);
    // The roll about z is applied first, within the picture's own plane, and the result is then
    // turned to the camera.
    return Mat4::from_pose(position(), facing * Quat::about_z(object().local_euler().z),
                           object().world_scale());
}

// Reads the sprite unchecked, so callers return early when there is none. A 250 by 100 pixel
// sprite measures 2.5 by 1 units.
Vec2 SpriteRenderer::extent() const { return size == Vec2{} ? sprite->size / pixels_per_unit : size; }

void SpriteRenderer::draw(DrawList& list) {
    if (!sprite) return;
    const Mat4 to_world = placement(list.view());
    const Paint paint{
        .texture = sprite->texture.get(), .additive = additive, .depth_test = !on_top, .opaque = opaque};
    const Vec2 extent = this->extent();
    each_repeat(tiling.y, offset.y, [&](Vec2 y, Vec2 v) {
        each_repeat(tiling.x, offset.x, [&](Vec2 x, Vec2 u) {
            list.quad(paint, to_world, (Vec2{x.x, y.x} - pivot) * extent, (Vec2{x.y, y.y} - pivot) * extent,
                      sprite->uv.part({u.x, v.x}, {u.y, v.y}), color);
        });
    });
}

float SpriteRenderer::distance_along(const Ray& ray, const View& view) const {
    if (!sprite) return INFINITY;
    // In the picture's own space its plane is z = 0. The direction is not normalized again there,
    // so the distance found also holds for the world ray.
    const Mat4 to_picture = placement(view).affine_inverse();
    const Vec3 origin = to_picture.point(ray.origin), direction = to_picture.vector(ray.direction);
    // A ray parallel to the plane has no single crossing, and the division would blow up.
    if (std::abs(direction.z) < 1e-9f) return INFINITY;
    const float along = -origin.z / direction.z;
    const Vec3 point = origin + direction * along;
    const Rect picture = Rect::between(-pivot * extent(), (Vec2{1, 1} - pivot) * extent());
    return along >= 0 && picture.contains(point.xy()) ? along : INFINITY;
}

}  // namespace engine
