#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Value;
struct Primitive;

/// Shapes baked into flat, coloured faces. Never changes, so every copy of a model shares one.
/// The baking waits until it is first looked at: most of the hero's gear, for one, never is.
class Geometry {
public:
    struct Point {
        Vec3 position;
        Color color;
        float bone_blend = 0;  ///< 0 follows the face's first bone, 1 its second
    };
    /// A convex polygon of `count` points from `first`.
    struct Face {
        Vec3 normal;
        float offset = 0;  ///< of its plane from the origin, along the normal
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        float emissive = 0;
        float shine = 0;
        Vec2i bones{-1, -1};
    };

    /// From a list of shapes in the file `path` + ".shapes.yaml".
    static std::shared_ptr<const Geometry> load(const std::string& path);
    /// From a list of shapes, or a single one. Throws ContentError.
    static std::shared_ptr<const Geometry> parse(const Value& shapes);

    explicit Geometry(std::vector<Primitive> shapes);
    ~Geometry();

    const std::vector<Point>& points() const { return baked().points; }
    /// The see-through faces come last.
    const std::vector<Face>& faces() const { return baked().faces; }
    bool has_opaque_faces() const { return baked().opaque_faces > 0; }
    bool has_translucent_faces() const { return baked().opaque_faces < faces().size(); }

    /// Whether the shapes have been baked already.
    bool is_baked() const { return _baked.has_value(); }
    /// Bakes ahead of need a shape at a time, until `until` and always one, since a large model takes
    /// longer than a slice of preparing. Answers whether all is baked; whatever looks at the model
    /// meanwhile bakes the rest.
    bool bake_until(std::chrono::steady_clock::time_point until) const;

    Vec3 min() const { return baked().min; }
    Vec3 max() const { return baked().max; }
    Vec3 center() const { return (min() + max()) / 2; }
    float radius() const { return baked().radius; }

private:
    struct Baked {
        void add(const Primitive& shape);
        void add_face(const Primitive& shape, std::span<const Vec3> corners, const Mat4& place,
                      Vec2 height_range);
        /// Once every shape is in: puts the see-through faces last, and measures.
        void finish();
        void measure();

        std::vector<Point> points;
        std::vector<Face> faces;
        size_t opaque_faces = 0;
        Vec3 min;
        Vec3 max;
        float radius = 0;
    };

    const Baked& baked() const { return _baked ? *_baked : bake(); }
    const Baked& bake() const;

    mutable std::vector<Primitive> _shapes;  ///< until they are baked
    mutable std::optional<Baked> _baked;
    mutable std::unique_ptr<Baked> _baking;  ///< the shapes before `_next_shape`, while baked in steps
    mutable std::size_t _next_shape = 0;
};

}  // namespace engine
