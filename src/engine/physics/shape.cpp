/*
 * Holds a shape as a circle or as counter-clockwise sides with unit outward normals, and answers
 * distance, overlap and sweep questions about it. An empty side list is what marks a circle, and a
 * polygon squashed flat becomes one of radius 0. A sweep first settles a start in contact through
 * separation, then tries the sides and after them the corners. Contacts name the corner they
 * touch, so that seam_normal can be asked whether a neighbour carries the wall on.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lengths closer than this are the same: well above rounding error on a floor some ten units across.
constexpr float tolerance = 1e-5f;
/// How far beyond a corner to look for a side that carries it on.
constexpr float seam_reach = 1e-3f;
/// A direction whose dot product with a normal is above this runs along the surface or away from it.
constexpr float grazing = -1e-6f;

/// Distance along a unit direction at which a point outside a circle enters it.
std::optional<float> enter_circle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    const Vec2 to_center = center - origin;
    const float ahead = dot(to_center, direction);
    const float aside = cross(direction, to_center);
    // By Pythagoras, a centre 5 ahead and 3 aside with radius 5 has a half chord of 4, so the
    // entry is at 1.
    const float half_chord_squared = radius * radius - aside * aside;
    if (ahead <= 0 || half_chord_squared <= 0) return std::nullopt;
    return std::max(0.0f, ahead - std::sqrt(half_chord_squared));
}

// With radius 0 this is the separation from a corner. Exactly at the centre no direction leads
// out, so (0, 1) is given to keep the normal a unit vector.
Shape::Separation from_point(Vec2 offset, float radius, int corner) {
    const float size = length(offset);
    return {size - radius, size > 0 ? offset / size : Vec2{0, 1}, corner};
}

}  // namespace

Bounds Bounds::around(Vec2 a, Vec2 b, float margin) {
    return {{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
            {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin}};
}

Shape Shape::circle(Vec2 center, float radius) {
    Shape shape;
    shape.set_circle(center, radius);
    return shape;
}

Shape Shape::polygon(std::span<const Vec2> corners) {
    Shape shape;
    shape.set_polygon(corners);
    return shape;
}

// Tests each side against all corners, since turning the same way throughout is not enough: a
// five-pointed star does, yet has corners on both sides of its sides.
bool Shape::is_convex(std::span<const Vec2> corners) {
    bool left = false, right = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = normalized(corners[(i + 1) % corners.size()] - corners[i]);
        if (side == Vec2{}) return false;
        for (const Vec2 corner : corners) {
            const float aside = cross(side, corner - corners[i]);
            left |= aside > tolerance;
            right |= aside < -tolerance;
        }
    }
    return left != right;
}

void Shape::set_circle(Vec2 center, float radius) {
    _sides.clear();
    _center = center;
    _radius = radius;
    _bounds = Bounds::around(center, center, radius);
}

void Shape::set_polygon(std::span<const Vec2> corners, const Mat4& transform) {
    _sides.clear();
    _sides.reserve(corners.size());
    for (const Vec2 corner : corners) _sides.push_back({transform.point(corner).xy()});
    const Vec2 first = _sides.empty() ? Vec2{} : _sides[0].start;
    const int count = static_cast<int>(_sides.size());

    float twice_area = 0;
    for (int i = 0; i < count; ++i)
        twice_area += cross(_sides[i].start - first, _sides[next(i)].start - first);
    // Written as a negation so that NaN lands here too, as do fewer than three corners.
    if (!(std::abs(twice_area) > tolerance * tolerance)) return set_circle(first, 0);
    // Clockwise input or a mirroring scale gives a negative area. run_to takes the outward normal
    // to be on the right of a side, so the order is turned before the normals are worked out.
    if (twice_area < 0) std::reverse(_sides.begin(), _sides.end());
    finish_polygon(first);
}

void Shape::set_box(Vec2 half, const Mat4& transform) {
    // Most boxes on a floor stand unturned and unmirrored. Their corners are then the general product's
    // without the terms that come to zero, they already run counter-clockwise, and twice their area is what
    // the general sum gives, the same two triangles added.
    const float* m = transform.m;
    if (m[1] == 0 && m[4] == 0 && m[8] == 0 && m[9] == 0) {
        const float left = m[0] * -half.x + m[12], right = m[0] * half.x + m[12];
        const float bottom = m[5] * -half.y + m[13], top = m[5] * half.y + m[13];
        const float width = right - left, height = top - bottom;
        const float twice_area = 2 * (width * height);
        // A mirrored, flat or non-finite box fails here and takes the general way below.
        if (width > 0 && height > 0 && twice_area > tolerance * tolerance && twice_area < INFINITY) {
            // The sides as finish_polygon works them out, corner by corner, and the bounds that its search
            // finds.
            const Vec2 corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            _sides.resize(4);
            bool sides = true;
            for (int i = 0; i < 4; ++i) {
                _sides[i].start = corners[i];
                sides = _sides[i].run_to(corners[(i + 1) % 4]) && sides;
            }
            if (sides) {
                _bounds = {corners[0], corners[2]};
                return;
            }
        }
    }
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    set_polygon(corners, transform);
}

void Shape::finish_polygon(Vec2 first) {
    const int count = static_cast<int>(_sides.size());
    _bounds = {first, first};
    for (int i = 0; i < count; ++i) {
        Side& side = _sides[i];
        // A side without length has no normal, so the whole becomes a point. set_circle empties
        // _sides, so nothing may use them after it.
        if (!side.run_to(_sides[next(i)].start)) return set_circle(first, 0);
        _bounds.min = {std::min(_bounds.min.x, side.start.x), std::min(_bounds.min.y, side.start.y)};
        _bounds.max = {std::max(_bounds.max.x, side.start.x), std::max(_bounds.max.y, side.start.y)};
    }
}

Shape::Separation Shape::separation(Vec2 point) const {
    if (is_circle()) return from_point(point - _center, _radius, no_corner);

    // The nearest point of the outline lies on the side that the point stands highest above.
    int best = 0;
    float height = _sides[0].height_of(point);
    for (int i = 1; i < static_cast<int>(_sides.size()); ++i) {
        const float candidate = _sides[i].height_of(point);
        if (candidate > height) {
            height = candidate;
            best = i;
        }
    }
    const Side& side = _sides[best];
    const float along = side.along(point);
    // Inside, the highest side is the nearest one and its height, 0 or less, is the answer.
    if (height <= 0 || (along >= 0 && along <= side.length)) return {height, side.normal};
    // Past the end of a side its corner is nearest: for a unit box around the origin and the point
    // (1, 1), the right side is picked with along 1.5, so the distance runs from (0.5, 0.5) and is
    // about 0.71.
    const int corner = along < 0 ? best : next(best);
    return from_point(point - _sides[corner].start, 0, corner);
}

bool Shape::overlaps(const Shape& other) const {
    if (is_circle()) return other.overlaps_circle(_center, _radius);
    if (other.is_circle()) return overlaps_circle(other._center, other._radius);
    return !has_side_facing_away_from(other) && !other.has_side_facing_away_from(*this);
}

// Two convex polygons are apart exactly when a side of one has the other wholly beyond it, so
// overlaps asks both ways. The test is strict: shapes that just touch overlap, as with circles.
bool Shape::has_side_facing_away_from(const Shape& other) const {
    return std::ranges::any_of(_sides, [&](const Side& side) {
        return std::ranges::all_of(other._sides, [&](const Side& s) { return side.height_of(s.start) > 0; });
    });
}

std::optional<Shape::Contact> Shape::sweep(Vec2 origin, float radius, Vec2 direction,
                                           float max_distance) const {
    const Separation start = separation(origin);
    const bool moving = direction != Vec2{};
    // The centre is inside. Depth counts from the circle's far edge: radius 0.5 and distance -0.2
    // give 0.7.
    if (start.distance <= 0)
        return Contact{0, radius - start.distance, origin, moving ? -direction : start.normal};
    if (start.distance <= radius) {
        // Lets a circle that overlaps slide along or back out instead of being held at distance 0.
        if (moving && dot(direction, start.normal) > grazing) return std::nullopt;
        return Contact{0, radius - start.distance, origin - start.normal * start.distance, start.normal,
                       start.corner};
    }
    if (start.distance - radius > max_distance) return std::nullopt;

    std::optional<Contact> contact;
    if (!is_circle()) {
        contact = sweep_sides(origin, radius, direction);
        if (!contact && radius > 0) contact = sweep_corners(origin, radius, direction);
    } else if (const auto travel = enter_circle(origin, direction, _center, _radius + radius)) {
        // Growing the target by the moving radius turns the moving circle into a point: radii 1
        // and 0.5 with centres 5 apart, head-on, give a travel of 3.5.
        const Vec2 normal = normalized(origin + direction * *travel - _center);
        contact = Contact{*travel, 0, _center + normal * _radius, normal};
    }
    return contact && contact->distance <= max_distance ? contact : std::nullopt;
}

std::optional<Shape::Contact> Shape::sweep_sides(Vec2 origin, float radius, Vec2 direction) const {
    // A convex outline is entered once, so the first side that qualifies is the one.
    for (int i = 0; i < static_cast<int>(_sides.size()); ++i) {
        const Side& side = _sides[i];
        const float approach = dot(direction, side.normal);
        const float gap = side.height_of(origin) - radius;
        // A negative gap means the circle already crosses this side's line, so it cannot first
        // touch here. The grazing test also keeps the divisor below from being zero.
        if (approach > grazing || gap < 0) continue;
        const float travel = gap / -approach;
        const Vec2 point = origin + direction * travel - side.normal * radius;
        const float along = side.along(point);
        if (along < -tolerance || along > side.length + tolerance) continue;
        // A ray that meets a corner exactly may have picked the side that is hidden in a seam.
        int corner = no_corner;
        if (along < tolerance) corner = i;
        if (along > side.length - tolerance) corner = next(i);
        return Contact{travel, 0, point, side.normal, corner};
    }
    return std::nullopt;
}

std::optional<Shape::Contact> Shape::sweep_corners(Vec2 origin, float radius, Vec2 direction) const {
    std::optional<Contact> first;
    for (int i = 0; i < static_cast<int>(_sides.size()); ++i) {
        const Vec2 corner = _sides[i].start;
        const auto travel = enter_circle(origin, direction, corner, radius);
        if (travel && (!first || *travel < first->distance))
            first = Contact{*travel, 0, corner, normalized(origin + direction * *travel - corner), i};
    }
    return first;
}

// The leaving side starts at the corner and the arriving one ends there; each is probed just
// beyond the corner, where it would go on.
std::optional<Vec2> Shape::seam_normal(int corner, const Shape& other) const {
    const Side& leaving = _sides[corner];
    const Side& arriving = corner == 0 ? _sides.back() : _sides[corner - 1];
    if (other.has_side_through(leaving.start + arriving.tangent() * seam_reach, arriving.normal))
        return arriving.normal;
    // With boxes over x 0 to 1 and 1 to 2, both with tops at y 1, the corner (1, 1) of the first
    // starts its top side. The probe at (1.001, 1) lies on the second's top with the same normal,
    // so (0, 1) is returned.
    if (other.has_side_through(leaving.start - leaving.tangent() * seam_reach, leaving.normal))
        return leaving.normal;
    return std::nullopt;
}

bool Shape::has_side_through(Vec2 point, Vec2 normal) const {
    return std::ranges::any_of(_sides, [&](const Side& side) {
        const float along = side.along(point);
        // The normals must agree as well: the sides that flush boxes press together face opposite
        // ways and are no continuation.
        return dot(side.normal, normal) > 1 - tolerance && std::abs(side.height_of(point)) < tolerance &&
               along >= 0 && along <= side.length;
    });
}

}  // namespace engine
