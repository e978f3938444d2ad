#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Value;
struct Primitive;

/// Shapes baked into flat, coloured faces. Never changes, so every copy of a model shares one.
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

    explicit Geometry(std::span<const Primitive> shapes);

    const std::vector<Point>& points() const { return _points; }
    /// The see-through faces come last.
    const std::vector<Face>& faces() const { return _faces; }
    bool has_opaque_faces() const { return _opaque_faces > 0; }
    bool has_translucent_faces() const { return _opaque_faces < _faces.size(); }

    Vec3 min() const { return _min; }
    Vec3 max() const { return _max; }
    Vec3 center() const { return (_min + _max) / 2; }
    float radius() const { return _radius; }

private:
    void add(const Primitive& shape);
    void add_face(const Primitive& shape, std::span<const Vec3> corners, const Mat4& place,
                  Vec2 height_range);
    void measure();

    std::vector<Point> _points;
    std::vector<Face> _faces;
    size_t _opaque_faces = 0;
    Vec3 _min;
    Vec3 _max;
    float _radius = 0;
};

}  // namespace engine
