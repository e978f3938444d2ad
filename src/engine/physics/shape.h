#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Bounds {
    Vec2 min, max;

    static Bounds around(Vec2 a, Vec2 b, float margin);
    Bounds grown(float margin) const { return around(min, max, margin); }
    bool touches(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(const Bounds&) const = default;
};

/// A circle or a convex polygon on the floor, in world units, and the exact geometry of asking about it.
class Shape {
public:
    static constexpr int no_corner = -1;

    /// How a point lies to the shape.
    struct Separation {
        float distance = 0;  ///< to the outline; 0 or less inside
        Vec2 normal;         ///< unit, out of the shape at the nearest point of its outline
        int corner = no_corner;
    };

    /// Where a moving circle first touches the shape.
    struct Contact {
        float distance = 0;  ///< travelled by the centre
        float depth = 0;     ///< of the overlap it started with
        Vec2 point;
        Vec2 normal;
        int corner = no_corner;
    };

    static Shape circle(Vec2 center, float radius);
    static Shape polygon(std::span<const Vec2> corners);
    /// In either winding. Repeated corners do not count as convex.
    static bool is_convex(std::span<const Vec2> corners);

    /// Room for a polygon of so many corners, so that setting one later allocates nothing.
    void reserve(size_t corners) { _sides.reserve(corners); }
    void set_circle(Vec2 center, float radius);
    /// Convex, in either winding. One squashed flat becomes a point.
    void set_polygon(std::span<const Vec2> corners, const Mat4& transform = {});
    /// The polygon of the corners -half, (half.x, -half.y), half and (-half.x, half.y), to the bit.
    void set_box(Vec2 half, const Mat4& transform);

    const Bounds& bounds() const { return _bounds; }
    Separation separation(Vec2 point) const;
    bool overlaps_circle(Vec2 center, float radius) const { return separation(center).distance <= radius; }
    bool overlaps(const Shape& other) const;

    /// Moves a circle (a ray when `radius` is 0) along `direction`, which is a unit vector or zero. See
    /// Physics::circle_cast for what happens when it starts in contact.
    std::optional<Contact> sweep(Vec2 origin, float radius, Vec2 direction, float max_distance) const;

    /// When a side of `other` carries one of the two sides at `corner` straight on, the corner is only a
    /// seam in a flat wall; this is that wall's normal.
    std::optional<Vec2> seam_normal(int corner, const Shape& other) const;

    bool operator==(const Shape&) const = default;

private:
    /// From `start` to the next side's start, counter-clockwise.
    struct Side {
        Vec2 start;
        Vec2 normal;
        float length = 0;

        Vec2 tangent() const { return {-normal.y, normal.x}; }
        float height_of(Vec2 point) const { return dot(point - start, normal); }
        float along(Vec2 point) const { return dot(point - start, tangent()); }
        /// Sets the length and normal of the side that ends at `end`; false when it has no length.
        bool run_to(Vec2 end) {
            const Vec2 span = end - start;
            length = engine::length(span);
            if (length == 0) return false;
            normal = Vec2{span.y, -span.x} / length;
            return true;
        }
        bool operator==(const Side&) const = default;
    };

    bool is_circle() const { return _sides.empty(); }
    /// Completes the sides and the bounds of the corners listed counter-clockwise; `first` is where one
    /// squashed flat stays, as a point.
    void finish_polygon(Vec2 first);
    int next(int side) const { return side + 1 == static_cast<int>(_sides.size()) ? 0 : side + 1; }
    bool has_side_facing_away_from(const Shape& other) const;
    bool has_side_through(Vec2 point, Vec2 normal) const;
    std::optional<Contact> sweep_sides(Vec2 origin, float radius, Vec2 direction) const;
    std::optional<Contact> sweep_corners(Vec2 origin, float radius, Vec2 direction) const;

    Bounds _bounds;
    Vec2 _center;
    float _radius = 0;
    std::vector<Side> _sides;
};

}  // namespace engine
