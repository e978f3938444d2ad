/*
 * Turns primitives into coloured points and flat faces, the first time they are needed. `load` and
 * `parse` only read the shapes; an accessor then bakes them all through `bake`, or `bake_until`
 * does so in steps. Both gather into `_baking`, which becomes `_baked` only when it is finished,
 * so accessors never show a half-baked model. This changes mutable members from const methods
 * without a lock, so only one thread at a time may use a geometry that is not baked yet.
 */
#include "engine/draw/geometry.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/content/resources.h"
#include "engine/draw/primitive.h"
#include "engine/draw/primitive_reader.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// Faces within about 50 degrees of straight up take the top colour, so a bevel belongs to the top.
constexpr float top_slope = 0.64f;

std::vector<Vec3> reflections(Primitive::Mirror mirror) {
    switch (mirror) {
        case Primitive::Mirror::x: return {{1, 1, 1}, {-1, 1, 1}};
        case Primitive::Mirror::y: return {{1, 1, 1}, {1, -1, 1}};
        case Primitive::Mirror::z: return {{1, 1, 1}, {1, 1, -1}};
        case Primitive::Mirror::xz: return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        default: return {{1, 1, 1}};
    }
}

// One matrix for each combination of reflection, turn and copy: a mirror of xz with 3 around and 2
// copies gives 4 * 3 * 2 = 24. No turns or no copies leave the shape out.
std::vector<Mat4> placements(const Primitive& shape) {
    std::vector<Mat4> result;
    for (const Vec3 flip : reflections(shape.mirror)) {
        for (int turn = 0; turn < shape.around; ++turn) {
            const float degrees = 360 * static_cast<float>(turn) / static_cast<float>(shape.around);
            // Matrices apply from right to left: a copy is stepped into place, then turned about
            // the y axis through the origin, then reflected.
            const Mat4 outer = Mat4::from_pose({}, {}, flip) *
                               Mat4::from_pose({}, Quat::from_axis({0, 1, 0}, degrees), Vec3::all(1));
            for (int copy = 0; copy < shape.copies; ++copy) {
                const Vec3 position = shape.position + shape.step * static_cast<float>(copy);
                result.push_back(outer * Mat4::from_pose(position, shape.rotation, Vec3::all(1)));
            }
        }
    }
    return result;
}

Vec2 height_range_of(const std::vector<Facet>& surface) {
    Vec2 range{INFINITY, -INFINITY};
    for (const Facet& polygon : surface) {
        for (const Vec3 point : polygon) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
    }
    return range;
}

}  // namespace

std::shared_ptr<const Geometry> Geometry::load(const std::string& path) {
    const Value* document = resources().document(path + ".shapes.yaml");
    return document != nullptr ? parse(*document) : nullptr;
}

std::shared_ptr<const Geometry> Geometry::parse(const Value& shapes) {
    return std::make_shared<Geometry>(read_primitives(shapes));
}

Geometry::Geometry(std::vector<Primitive> shapes) : _shapes(std::move(shapes)) { _shapes.shrink_to_fit(); }

Geometry::~Geometry() = default;

const Geometry::Baked& Geometry::bake() const {
    // A deadline that never comes, so this also completes whatever `bake_until` has begun.
    bake_until(std::chrono::steady_clock::time_point::max());
    return *_baked;
}

bool Geometry::bake_until(std::chrono::steady_clock::time_point until) const {
    if (_baked) return true;
    if (!_baking) _baking = std::make_unique<Baked>();
    for (bool first = true; _next_shape < _shapes.size(); first = false) {
        // The clock is read only between shapes, so one large shape can run past `until`.
        if (!first && std::chrono::steady_clock::now() >= until) return false;
        _baking->add(_shapes[_next_shape++]);
    }
    _baking->finish();
    _baked.emplace(std::move(*std::exchange(_baking, nullptr)));
    _shapes = {};
    return true;
}

void Geometry::Baked::finish() {
    const auto opaque = [&](const Face& face) {
        return std::all_of(&points[face.first], &points[face.first] + face.count,
                           [](const Point& point) { return point.color.a >= 1; });
    };
    // Only the faces move. They refer to their points by index, so the points can stay where they
    // are. One see-through corner is enough to put a face in the second group.
    opaque_faces = std::stable_partition(faces.begin(), faces.end(), opaque) - faces.begin();
    points.shrink_to_fit();
    faces.shrink_to_fit();
    measure();
}

void Geometry::Baked::add(const Primitive& shape) {
    // The surface and its height range are worked out once, in the shape's own space, and shared
    // by all its placements.
    const std::vector<Facet> surface = surface_of(shape);
    const Vec2 height_range = height_range_of(surface);
    for (const Mat4& place : placements(shape)) {
        for (const Facet& polygon : surface) add_face(shape, polygon, place, height_range);
    }
}

void Geometry::Baked::add_face(const Primitive& shape, std::span<const Vec3> corners, const Mat4& place,
                               Vec2 height_range) {
    const Vec3 area = area_normal(corners);
    const float size = length(area);
    // A face with next to no area has no direction, and dividing by its size would spoil the
    // normal.
    if (size < 1e-10f) return;
    // The placement only turns, moves and reflects, so the normal keeps its length. It is
    // reflected along with the corners rather than taken from them afterwards, since a reflection
    // reverses their order.
    const Vec3 normal = place.vector(area / size);
    const Vec3 anchor = place.point(corners[0]);
    faces.push_back({normal, dot(normal, anchor), static_cast<std::uint32_t>(points.size()),
                     static_cast<std::uint32_t>(corners.size()), shape.emissive, shape.shine, shape.bones});

    const bool on_top = shape.top && normal.y > top_slope;
    // Taken once for the face, so all its corners share one brightness, while copies in other
    // places can differ.
    const float brightness = 1 + noise_at(normal + anchor, shape.seed).x * shape.speckle;
    for (const Vec3 corner : corners) {
        // Runs from 0 at the shape's lowest point to 1 at its highest: for a shape from -1 to 3, a
        // corner at 1 gets 0.5. The lower bound keeps a level shape from dividing by zero. It also
        // becomes the point's `bone_blend`.
        const float t = (corner.y - height_range.x) / std::max(height_range.y - height_range.x, 1e-6f);
        const Color color =
            on_top ? *shape.top : lerp(shape.low.value_or(shape.color), shape.high.value_or(shape.color), t);
        // The alpha is put back after the brightness, since anything below 1 makes `finish` count
        // the face as see-through.
        points.push_back({place.point(corner), (color * brightness).with_alpha(color.a), t});
    }
}

void Geometry::Baked::measure() {
    if (points.empty()) return;
    min = max = points[0].position;
    for (const Point& point : points) {
        const Vec3 p = point.position;
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Half the diagonal of the bounding box, so a sphere of this radius round `center` holds every
    // point: a box of 2 by 2 by 1 gives 1.5.
    radius = distance(min, max) / 2;
}

}  // namespace engine
