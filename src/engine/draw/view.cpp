/*
 * Converts between world, screen and clip space for one camera pose. The constructor works out the
 * axes and the half extent seen, at any distance when orthographic and at distance 1 in
 * perspective; the other methods scale from these.
 */
#include "engine/draw/view.h"

#include "engine/base/numbers.h"

namespace engine {
namespace {

// Stands in for depths and extents too near zero to divide by.
constexpr float least_depth = 1e-4f;

Vec2 center_of(const PixelRect& rect) {
    return to_vec2({rect.x, rect.y}) + to_vec2({rect.width, rect.height}) / 2;
}

// The matrix is stored column by column, so a row's entries lie four apart and its offset is in
// the last column.
void set_row(Mat4& matrix, int row, Vec3 axis, float offset) {
    matrix.m[row] = axis.x;
    matrix.m[4 + row] = axis.y;
    matrix.m[8 + row] = axis.z;
    matrix.m[12 + row] = offset;
}

}  // namespace

View::View(Vec3 position, Quat rotation, const Lens& lens, PixelRect viewport)
    : position(position),
      right(rotation * Vec3{1, 0, 0}),
      up(rotation * Vec3{0, 1, 0}),
      forward(rotation * Vec3{0, 0, 1}),
      lens(lens),
      viewport{viewport.x, viewport.y, std::max(viewport.width, 1), std::max(viewport.height, 1)} {
    // Half the angle gives half the height: 60 degrees sees 0.577 up and down at distance 1.
    const float height = lens.orthographic ? lens.size : std::tan(lens.field_of_view * deg_to_rad / 2);
    const Vec2 pixels = to_vec2({this->viewport.width, this->viewport.height});
    // The width follows from the viewport's shape: size 5 in 1600 by 800 pixels gives (10, 5). The
    // viewport was raised to at least one pixel a side, so the ratio is finite.
    _extent = Vec2{pixels.x / pixels.y, 1} * std::max(height, least_depth);
    // A side plane leans outward by the extent per unit of depth, so a sphere touching it reaches
    // hypot(1, extent) radii past it, measured across the view.
    _slant = lens.orthographic ? Vec2{1, 1} : Vec2{std::hypot(1.0f, _extent.x), std::hypot(1.0f, _extent.y)};
}

Vec3 View::to_screen(Vec3 world) const {
    const Vec3 offset = world - position;
    const float depth = dot(offset, forward);
    // Only depths next to zero are replaced. A point well behind the eye keeps its negative depth
    // and lands mirrored in perspective, so callers must check the returned z.
    const float height = extent_at(std::abs(depth) < least_depth ? least_depth : depth).y;
    const float pixels_per_unit = static_cast<float>(viewport.height) / (2 * height);
    return {center_of(viewport) + Vec2{dot(offset, right), dot(offset, up)} * pixels_per_unit, depth};
}

Vec3 View::to_world(Vec3 screen) const {
    // Undoes to_screen(), with z giving the distance at which a pixel's size is measured.
    const float units_per_pixel = 2 * extent_at(screen.z).y / static_cast<float>(viewport.height);
    const Vec2 across = (screen.xy() - center_of(viewport)) * units_per_pixel;
    return position + right * across.x + up * across.y + forward * screen.z;
}

Ray View::ray_through(Vec2 screen) const {
    // Orthographic rays are parallel; perspective ones fan out from the eye, through the pixel's
    // point at depth 1.
    return {to_world({screen, lens.near}),
            lens.orthographic ? forward : normalized(to_world({screen, 1}) - position)};
}

bool View::sees(Vec3 center, float radius) const {
    const Vec3 offset = center - position;
    const float depth = dot(offset, forward);
    // The sides are tested at the depth of the sphere's centre. Near a corner a sphere can pass
    // both tests and still be out of sight, so only a false is certain.
    const Vec2 reach = extent_at(depth) + _slant * radius;
    return depth + radius >= lens.near && depth - radius <= lens.far &&
           std::abs(dot(offset, right)) <= reach.x && std::abs(dot(offset, up)) <= reach.y;
}

PixelRect View::bounds_of(std::span<const Vec3> points) const {
    Vec2 min{INFINITY, INFINITY};
    Vec2 max = -min;
    const auto take = [&](Vec2 screen) {
        min = {std::min(min.x, screen.x), std::min(min.y, screen.y)};
        max = {std::max(max.x, screen.x), std::max(max.y, screen.y)};
    };
    if (lens.orthographic) {
        // As `to_screen` places them, with the scale that it works out for every point worked out once.
        const float pixels_per_unit = static_cast<float>(viewport.height) / (2 * _extent.y);
        const Vec2 center = center_of(viewport);
        for (const Vec3 point : points) {
            const Vec3 offset = point - position;
            take(center + Vec2{dot(offset, right), dot(offset, up)} * pixels_per_unit);
        }
    } else {
        for (const Vec3 point : points) {
            const Vec3 screen = to_screen(point);
            // Such a point has no usable place on the screen, so no smaller bound can be trusted.
            if (screen.z < least_depth) return viewport;
            take(screen.xy());
        }
    }
    // A pixel is drawn when its centre is covered. The limit keeps the differences within an int.
    const auto pixel = [](float at) { return clamp(to_int(at + 0.5f), -(1 << 20), 1 << 20); };
    return {pixel(min.x), pixel(min.y), pixel(max.x) - pixel(min.x), pixel(max.y) - pixel(min.y)};
}

Mat4 View::world_to_clip() const {
    Mat4 matrix;
    set_row(matrix, 0, right / _extent.x, -dot(position, right) / _extent.x);
    set_row(matrix, 1, up / _extent.y, -dot(position, up) / _extent.y);
    const float range = lens.far - lens.near;
    const float eye = dot(position, forward);
    const float middle = (lens.far + lens.near) / range;
    if (lens.orthographic) {
        // Depth maps to -1 at the near plane and 1 at the far one.
        set_row(matrix, 2, forward * (2 / range), -2 * eye / range - middle);
    } else {
        set_row(matrix, 2, forward * middle, -eye * middle - 2 * lens.far * lens.near / range);
        // The last row makes w the depth. At the near plane z is -near, and dividing by w gives
        // -1; at the far plane it gives 1.
        set_row(matrix, 3, forward, -eye);
    }
    return matrix;
}

}  // namespace engine
