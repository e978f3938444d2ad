/*
 * Turns a shape's description into a closed list of flat polygons. Boxes, wedges and turned shapes
 * are rows of rings with equal point counts, skinned by join and closed by loft; a full torus or
 * ring joins back onto itself, and an extrusion clips its own lids, as its outline need not be
 * convex. surface_of then turns the winding outward, splits polygons that are about to leave their
 * plane, and tapers, bends and roughens last. Each facet holds its own copies of its corners, so
 * neighbours must arrive at equal points to stay closed.
 */
#include "engine/draw/primitive.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace engine {
namespace {

using Surface = std::vector<Facet>;
using Ring = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

constexpr float same_point = 1e-6f;
constexpr int bend_segments = 4;

// Drops each corner that coincides with the next, so builders may collapse edges freely: a quad
// that ends in a cone's tip becomes a triangle, and a lid shrunk to a line or a point vanishes.
void add(Surface& surface, const Facet& corners) {
    Facet polygon;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (distance(corners[i], corners[(i + 1) % corners.size()]) > same_point)
            polygon.push_back(corners[i]);
    }
    if (polygon.size() >= 3) surface.push_back(std::move(polygon));
}

// Both rings need the same number of points, running the same way round, because point i of one is
// tied to point i of the other.
void join(Surface& surface, const Ring& from, const Ring& to) {
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        add(surface, {from[i], from[next], to[next], to[i]});
    }
}

/// Skins a row of convex rings and closes both ends.
Surface loft(const std::vector<Ring>& rings) {
    Surface surface;
    for (size_t i = 1; i < rings.size(); ++i) join(surface, rings[i - 1], rings[i]);
    // The first lid is reversed to face away from the last one. With rings that run
    // counter-clockwise seen from above and are listed from bottom to top, all facets then face
    // outward.
    add(surface, {rings.front().rbegin(), rings.front().rend()});
    add(surface, rings.back());
    return surface;
}

/// A shape that bends needs rings in between to bend at.
std::vector<Ring> subdivided(const std::vector<Ring>& rings, const Primitive& shape) {
    if (shape.bend == Vec2{}) return rings;
    const float height = std::abs(rings.back()[0].y - rings.front()[0].y);
    std::vector<Ring> result{rings.front()};
    for (size_t i = 1; i < rings.size(); ++i) {
        // Each gap gets steps by its share of the height. A box 1 high with a bevel of 0.1 has
        // gaps of 0.1, 0.8 and 0.1, which give 1, 3 and 1 steps. The last step has t = 1, so the
        // original rings are kept.
        const float share = std::abs(rings[i][0].y - rings[i - 1][0].y) / std::max(height, same_point);
        const int steps = clamp(round_to_int(share * bend_segments), 1, bend_segments);
        for (int step = 1; step <= steps; ++step) {
            Ring& ring = result.emplace_back();
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            for (size_t k = 0; k < rings[i].size(); ++k)
                ring.push_back(lerp(rings[i - 1][k], rings[i][k], t));
        }
    }
    return result;
}

// Eight points even without a cut, when they coincide in pairs, so that a sharp rectangle can be
// joined to one with cut corners. They run from +z toward +x, the same way as the rings of turned.
Ring cut_rectangle(float x, float y, float z, float cut) {
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

std::vector<Ring> box_rings(const Primitive& shape) {
    const Vec3 half = shape.size / 2;
    // No more than the smallest half size, or opposite cuts would pass each other.
    const float cut = std::min({shape.bevel, half.x, half.y, half.z});
    return {cut_rectangle(half.x - cut, -half.y, half.z - cut, 0),
            cut_rectangle(half.x, cut - half.y, half.z, cut),
            cut_rectangle(half.x, half.y - cut, half.z, cut),
            cut_rectangle(half.x - cut, half.y, half.z - cut, 0)};
}

std::vector<Ring> wedge_rings(const Primitive& shape) {
    const Vec3 half = shape.size / 2;
    Ring ridge = cut_rectangle(half.x, half.y, 0, 0);
    // The whole top ring is moved onto the back edge, which leaves an upright back and a front
    // that slopes. The top lid has only two distinct points left, so add drops it.
    for (Vec3& point : ridge) point.z = -half.z;
    return {cut_rectangle(half.x, -half.y, half.z, 0), ridge};
}

int sides_of(const Primitive& shape) {
    if (shape.sides > 0) return shape.sides;
    switch (shape.kind) {
        case Primitive::Kind::cone: return 6;
        case Primitive::Kind::torus:
        case Primitive::Kind::ring: return 12;
        default: return 8;
    }
}

/// Turns (radius, y) points about the y axis, with a flat side toward +z.
std::vector<Ring> turned(const Outline& profile, int sides, Vec3 scale) {
    const float step = 2 * pi / static_cast<float>(sides);
    // With flat sides toward all four directions, the size is measured across them.
    const float reach = sides % 4 == 0 ? 1 / std::cos(step / 2) : 1;
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step puts +z midway between the first and the last corner. With 6 sides the
            // corners lie at 30, 90, 150 degrees and so on: the full width is reached along x, but
            // only 0.87 of the depth along z.
            const float angle = step * (static_cast<float>(i) + 0.5f);
            const float radius = point.x * reach;
            ring.push_back(Vec3{std::sin(angle) * radius, point.y, std::cos(angle) * radius} * scale);
        }
    }
    return rings;
}

void add_arc(Outline& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float degrees = lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // The cosine of 90 degrees is not quite zero in floats. An exact zero makes all points of
        // a pole's ring equal at any scale, so that its quads become triangles.
        const float across = std::abs(degrees) == 90 ? 0 : std::cos(degrees * deg_to_rad);
        profile.push_back(center + Vec2{across, std::sin(degrees * deg_to_rad)} * radii);
    }
}

/// Of a round shape that fills the unit cube.
Outline unit_profile(const Primitive& shape) {
    const int quarter = std::max(2, sides_of(shape) / 3);
    const float height = std::max(shape.size.y, same_point);
    Outline profile;
    switch (shape.kind) {
        case Primitive::Kind::sphere:
            add_arc(profile, {}, {0.5f, 0.5f}, -90, 90, std::max(2, sides_of(shape) * 3 / 4));
            return profile;
        case Primitive::Kind::dome:
            add_arc(profile, {0, -0.5f}, {0.5f, 1}, 0, 90, quarter + 1);
            return profile;
        case Primitive::Kind::capsule: {
            // The cap's height as a share of the whole, so that it is round once scaled: a size of
            // 1, 2, 1 gives 0.25, which is 0.5 high again after scaling, the same as the radius. A
            // shape lower than it is wide is all cap.
            const float cap = std::min(0.5f, std::min(shape.size.x, shape.size.z) / 2 / height);
            add_arc(profile, {0, cap - 0.5f}, {0.5f, cap}, -90, 0, quarter);
            add_arc(profile, {0, 0.5f - cap}, {0.5f, cap}, 0, 90, quarter);
            return profile;
        }
        case Primitive::Kind::cone: return {{0.5f, -0.5f}, {0, 0.5f}};
        default: {
            // The bevel is a length, but the profile is scaled by the size later, so it is divided
            // by the size here: 0.1 on a width of 2 becomes 0.05.
            const float in = std::min(0.5f, shape.bevel / std::max(shape.size.x, same_point));
            const float up = std::min(0.5f, shape.bevel / height);
            return {{0.5f - in, -0.5f}, {0.5f, up - 0.5f}, {0.5f, 0.5f - up}, {0.5f - in, 0.5f}};
        }
    }
}

/// A torus or a ring: its cross-section carried around the y axis.
Surface band(const Primitive& shape) {
    const Outline round{{1, 0}, {0.5f, 1}, {-0.5f, 1}, {-1, 0}, {-0.5f, -1}, {0.5f, -1}};
    const Outline square{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const Vec2 half{shape.size.z / 2, shape.size.y / 2};
    // The sides are those of a full turn, so an arc takes its part of them: 90 degrees of 12 sides
    // make 3 steps.
    const int steps = std::max(1, ceil_to_int(static_cast<float>(sides_of(shape)) * shape.arc / 360));
    std::vector<Ring> rings(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            shape.arc * deg_to_rad * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f);
        for (const Vec2 point : shape.kind == Primitive::Kind::torus ? round : square) {
            // The outer edge lies at half of size.x and the band grows inward from it: a diameter
            // of 1 and a width of 0.2 run from radius 0.3 to 0.5.
            const float radius = shape.size.x / 2 - half.x + point.x * half.x;
            rings[i].emplace_back(std::sin(angle) * radius, point.y * half.y, std::cos(angle) * radius);
        }
    }
    // Only an open arc has ends to close. A full turn goes back to ring 0 itself instead of using
    // the last ring, whose points may differ from it by rounding.
    if (shape.arc < 360) return loft(rings);
    Surface surface;
    for (int i = 0; i < steps; ++i) join(surface, rings[i], rings[(i + 1) % steps]);
    return surface;
}

// The sum is twice the signed area, negative for a clockwise outline. Both inset and the ear
// clipping rely on this order.
Outline counter_clockwise(Outline outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Moves each edge inward by the same distance, to the left of its direction, so a clockwise
// outline would grow instead. At a square's corner (1, 0), with directions (1, 0) and (0, 1), an
// inset of 0.1 gives (0.9, 0.1).
Outline inset(const Outline& outline, float by) {
    Outline result;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 inward{-(in.y + out.y), in.x + out.x};
        // The floor keeps the mitre of a very sharp corner from shooting through the far side.
        result.push_back(outline[i] + inward * (by / std::max(1 + dot(in, out), 0.1f)));
    }
    return result;
}

// An ear turns left and has no other outline point inside it or on its border. Points equal to one
// of its corners do not count, so a repeated point cannot block it.
bool is_ear(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    const auto inside = [&](Vec2 p) {
        return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
               cross(a - c, p - c) >= 0;
    };
    return cross(b - a, c - b) > 0 && std::ranges::none_of(outline, inside);
}

/// Covers a counter-clockwise outline, convex or not, with triangles at z = ±`half_depth`.
void add_lids(Surface& surface, Outline outline, float half_depth) {
    while (outline.size() >= 3) {
        const size_t count = outline.size();
        const auto at = [&](size_t i) { return outline[i % count]; };
        // If no corner passes, the search stops at the last one and it is cut anyway. Each round
        // thus removes one point, and the loop ends even for an outline that crosses itself.
        size_t ear = 0;
        while (ear + 1 < count && !is_ear(outline, at(ear), at(ear + 1), at(ear + 2))) ++ear;
        add(surface, {{at(ear), half_depth}, {at(ear + 1), half_depth}, {at(ear + 2), half_depth}});
        add(surface, {{at(ear + 2), -half_depth}, {at(ear + 1), -half_depth}, {at(ear), -half_depth}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((ear + 1) % count));
    }
}

Surface extrusion(const Primitive& shape) {
    const Outline outer = counter_clockwise(shape.outline);
    const Outline inner = inset(outer, shape.bevel);
    const float half = shape.size.z / 2;
    // With a bevel deeper than half the depth, both outer rings meet at z = 0, and the band
    // between them collapses and is dropped.
    const float edge = std::max(0.0f, half - shape.bevel);
    const auto ring = [](const Outline& outline, float z) {
        Ring points;
        for (const Vec2 point : outline) points.emplace_back(point, z);
        return points;
    };
    Surface surface;
    join(surface, ring(inner, -half), ring(outer, -edge));
    join(surface, ring(outer, -edge), ring(outer, edge));
    join(surface, ring(outer, edge), ring(inner, half));
    add_lids(surface, inner, half);
    return surface;
}

// Only boxes, wedges and the shapes from unit_profile get rings to bend at; the others bend just
// at the points they already have. A lathe's outline is in final units, hence the scale of 1.
Surface plain_surface(const Primitive& shape) {
    switch (shape.kind) {
        case Primitive::Kind::box: return loft(subdivided(box_rings(shape), shape));
        case Primitive::Kind::wedge: return loft(subdivided(wedge_rings(shape), shape));
        case Primitive::Kind::torus:
        case Primitive::Kind::ring: return band(shape);
        case Primitive::Kind::extrude: return extrusion(shape);
        case Primitive::Kind::lathe: return loft(turned(shape.outline, sides_of(shape), Vec3::all(1)));
        default: return loft(subdivided(turned(unit_profile(shape), sides_of(shape), shape.size), shape));
    }
}

// The sum is six times the enclosed volume, 6 for a unit cube, and negative if the facets face
// inward, as for a lathe outlined from top to bottom. All are flipped together, so builders must
// wind their facets consistently.
void face_outward(Surface& surface) {
    float volume = 0;
    for (const Facet& polygon : surface) volume += dot(polygon[0], area_normal(polygon));
    if (volume >= 0) return;
    for (Facet& polygon : surface) std::ranges::reverse(polygon);
}

// A fan from the first corner, which covers a polygon properly only if it is convex.
Surface triangulated(const Surface& surface) {
    Surface triangles;
    for (const Facet& polygon : surface) {
        for (size_t i = 2; i < polygon.size(); ++i)
            triangles.push_back({polygon[0], polygon[i - 1], polygon[i]});
    }
    return triangles;
}

void deform(Surface& surface, const Primitive& shape) {
    float bottom = surface[0][0].y;
    float top = bottom;
    for (const Facet& polygon : surface) {
        for (const Vec3 point : polygon) {
            bottom = std::min(bottom, point.y);
            top = std::max(top, point.y);
        }
    }
    for (Facet& polygon : surface) {
        for (Vec3& point : polygon) {
            // 0 at the bottom and 1 at the top; a flat surface stays at 0. The taper grows evenly
            // with it and the bend with its square: a bend of 0.2 shifts the middle by 0.05 and
            // the top by 0.2.
            const float t = (point.y - bottom) / std::max(top - bottom, same_point);
            const Vec2 across =
                Vec2{point.x, point.z} * lerp(Vec2{1, 1}, shape.taper, t) + shape.bend * (t * t);
            // The noise is taken at the corner's place before deforming, which is the same in
            // every facet that shares it, so they all move it alike and no gap opens.
            point = Vec3{across.x, point.y, across.y} + noise_at(point, shape.seed) * shape.rough;
        }
    }
}

}  // namespace

Vec3 area_normal(std::span<const Vec3> polygon) {
    Vec3 sum;
    for (size_t i = 2; i < polygon.size(); ++i)
        sum += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum;
}

Vec3 noise_at(Vec3 point, int seed) {
    auto key = static_cast<std::uint64_t>(seed);
    // The odd offset keeps round coordinates, which two faces may compute a hair apart, off the cell borders.
    for (const float coordinate : {point.x, point.y, point.z}) {
        // Cells are 1/2000 wide: 0.5 and 0.4999999 both land in cell 1000. Multiplying before each
        // addition makes the order of the axes count.
        key = key * 1000003 + static_cast<std::uint64_t>(floor_to_int(coordinate * 2000 + 0.371f));
    }
    Random random(key);
    return {random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
}

std::vector<Facet> surface_of(const Primitive& shape) {
    Surface surface = plain_surface(shape);
    // A shape of size zero loses all its facets in add, and deform reads the first corner.
    if (surface.empty()) return surface;
    face_outward(surface);
    // Polygons that leave their plane could be culled while part of them still shows.
    if (shape.rough > 0 || shape.bend != Vec2{}) surface = triangulated(surface);
    deform(surface, shape);
    return surface;
}

}  // namespace engine
