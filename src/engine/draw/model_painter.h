#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/geometry.h"
#include "engine/draw/lighting.h"

namespace engine {

class Batcher;
struct Material;
struct View;

/// What a model sent in its last frames, held by the drawable that paints it. A model that stands still under
/// the same lights, seen the same way, sends the same corners frame after frame: from its second such frame
/// on they are kept, and sent again without placing and lighting each. Only what would come out the same to
/// the bit is sent again, so the picture never changes for it.
class PaintedModel {
public:
    /// Drops what was kept, as when the model's shapes change.
    void forget();

private:
    friend class ModelPainter;

    /// Everything that the corners of one painting depend on besides the geometry, as bits.
    struct Key {
        Mat4 to_world;
        Color tint, emissive, flash;
        float alpha = 0;
        float flags = 0;  ///< unlit, additive and a parallel view
        Vec3 eye, halfway;
        Ambient ambient;
        Vec3 sky;
        float sun_count = 0, lamp_count = 0;
        std::array<Lighting::Sun, 2> suns{};
        std::array<Lighting::Lamp, 4> lamps{};

        bool operator==(const Key& other) const;
    };
    /// A corner as painted: the rest of a `Vertex` stays as it starts.
    struct Corner {
        Vec3 position;
        std::uint32_t color = 0;
    };

    const Geometry* _geometry = nullptr;
    Key _key;
    bool _kept = false;  ///< whether `_corners` hold the painting of `_key`
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _counts;  ///< of the faces painted, in order
};

/// Places and lights the faces of one model that look toward the camera. With one normal a face this costs
/// less than a draw call for each part would, and it lets a whole floor go out in one.
class ModelPainter {
public:
    /// `radius` bounds the model in the world, to pick the lamps that reach it.
    ModelPainter(const View& view, const Lighting& lighting, const Material& material, float alpha,
                 const Mat4& to_world, Vec3 center, float radius);

    /// With `memo`, sends again what it kept when nothing has changed since, and keeps what a model still
    /// for two paintings in a row sent.
    void paint(const Geometry& geometry, Batcher& batcher, PaintedModel* memo = nullptr) const;
    void paint_skinned(const Geometry& geometry, std::span<const Mat4> bones, Batcher& batcher) const;

private:
    void paint_faces(const Geometry& geometry, Batcher& batcher, std::vector<std::uint32_t>* counts) const;
    /// False when the lights are too many to keep.
    bool key(PaintedModel::Key& key) const;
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
