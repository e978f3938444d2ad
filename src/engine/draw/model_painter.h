#pragma once

#include <array>
#include <span>

#include "engine/draw/geometry.h"
#include "engine/draw/lighting.h"

namespace engine {

class Batcher;
struct Material;
struct View;

/// Places and lights the faces of one model that look toward the camera. With one normal a face this costs
/// less than a draw call for each part would, and it lets a whole floor go out in one.
class ModelPainter {
public:
    /// `radius` bounds the model in the world, to pick the lamps that reach it.
    ModelPainter(const View& view, const Lighting& lighting, const Material& material, float alpha,
                 const Mat4& to_world, Vec3 center, float radius);

    void paint(const Geometry& geometry, Batcher& batcher) const;
    void paint_skinned(const Geometry& geometry, std::span<const Mat4> bones, Batcher& batcher) const;

private:
    bool faces_camera(Vec3 normal, float offset) const;
    void paint_face(const Geometry::Face& face, Vec3 local_normal, const Geometry::Point* points,
                    Batcher& batcher) const;
    float glint(Vec3 normal) const;

    const Lighting& _lighting;
    const Material& _material;
    const Mat4& _to_world;
    Mat4 _normal_to_world;
    float _alpha;
    Vec3 _eye;  ///< in the model's space: a point, or for a parallel view the way to the viewer
    bool _parallel;
    Vec3 _halfway;  ///< between the ways to the viewer and to the first sun
    std::array<const Lighting::Lamp*, 4> _lamps{};
    size_t _lamp_count = 0;
};

}  // namespace engine
