/*
 * Turns a model's faces into lit, coloured polygons in the batcher. The constructor brings the eye
 * into the model's space and picks the lamps, so that faces turned away are dropped before any
 * corner is placed. Rigid models go through a memo that can replay an unchanged painting; skinned
 * ones have their corners moved by bones and their normals worked out anew each time.
 */
#include "engine/draw/model_painter.h"

#include <cstring>
#include <type_traits>

#include "engine/draw/batcher.h"
#include "engine/draw/material.h"
#include "engine/draw/primitive.h"
#include "engine/draw/view.h"

namespace engine {
namespace {

/// Carries normals, up to their length. Unlike an inverse it copes with a model squashed flat.
Mat4 cofactors(const Mat4& matrix, float sign) {
    Mat4 result;
    for (int c = 0; c < 3; ++c) {
        // Each column is the cross product of the other two. Scales of 2, 3 and 4 give 12, 8 and
        // 6, which is the volume 24 times 1/2, 1/3 and 1/4. With the last scale 0 the third column
        // is still 6 long, where an inverse would divide by zero.
        const Vec3 column = cross(matrix.column((c + 1) % 3), matrix.column((c + 2) % 3)) * sign;
        result.m[c * 4] = column.x;
        result.m[c * 4 + 1] = column.y;
        result.m[c * 4 + 2] = column.z;
    }
    return result;
}

Vec3 unit(Vec3 v) { return v / std::max(length(v), 1e-30f); }

/// Too much light pales a colour. Clipping each channel would change its hue, and turn gold to lemon.
Vec3 exposed(Vec3 color) {
    const float peak = std::max({color.x, color.y, color.z});
    // A colour of (2, 1, 0) has peak 2: it is scaled to (1, 0.5, 0), then moved 0.6 of the way to
    // white, giving (1, 0.8, 0.6).
    return peak <= 1 ? color : lerp(color / peak, Vec3::all(1), std::min(1.0f, (peak - 1) * 0.6f));
}

Vec3 moved_by(std::span<const Mat4> bones, int bone, Vec3 point) {
    return bone >= 0 && static_cast<size_t>(bone) < bones.size() ? bones[bone].point(point) : point;
}

}  // namespace

void PaintedModel::forget() {
    _geometry = nullptr;
    _kept = false;
}

bool PaintedModel::Key::operator==(const Key& other) const {
    // Of floats alone, so without padding; compared as bits, since -0 and 0 may light a face apart.
    static_assert(std::is_trivially_copyable_v<Key> && alignof(Key) == alignof(float));
    return std::memcmp(this, &other, sizeof(Key)) == 0;
}

// The lighting, material and matrix are held by reference, and the chosen lamps by pointer into
// the lighting, so all of them must outlive the painter.
ModelPainter::ModelPainter(const View& view, const Lighting& lighting, const Material& material, float alpha,
                           const Mat4& to_world, Vec3 center, float radius)
    : _lighting(lighting),
      _material(material),
      _to_world(to_world),
      _alpha(alpha * material.tint.a),
      _parallel(view.lens.orthographic) {
    const float volume = dot(to_world.column(0), cross(to_world.column(1), to_world.column(2)));
    _normal_to_world = cofactors(to_world, volume < 0 ? -1 : 1);
    const Vec3 eye = _parallel ? -view.forward : view.position - to_world.column(3);
    // These dot products give the inverse matrix times the eye, scaled by the size of the volume.
    // The division below takes that scale out; a parallel view needs only the direction and skips
    // it.
    _eye = {dot(_normal_to_world.column(0), eye), dot(_normal_to_world.column(1), eye),
            dot(_normal_to_world.column(2), eye)};
    if (!_parallel) _eye = _eye / std::max(std::abs(volume), 1e-20f);
    if (!lighting.suns.empty()) _halfway = normalized(lighting.suns[0].toward - view.forward);
    for (const Lighting::Lamp& lamp : lighting.lamps) {
        // Takes the first four lamps in the list that reach the bounding sphere, not the nearest
        // four.
        if (_lamp_count < _lamps.size() && distance(lamp.position, center) < lamp.range + radius) {
            _lamps[_lamp_count++] = &lamp;
        }
    }
}

// An unchanged model passes through three stages: the first painting notes the key, the second
// also copies the corners, and from the third on the copy is sent.
void ModelPainter::paint(const Geometry& geometry, Batcher& batcher, PaintedModel* memo) const {
    PaintedModel::Key now;
    if (memo == nullptr || !key(now)) {
        if (memo != nullptr) memo->forget();
        paint_faces(geometry, batcher, nullptr);
        return;
    }
    if (memo->_geometry != &geometry || !(memo->_key == now)) {
        // New, moved or changed: nothing is kept until a second painting comes out the same, so that what
        // moves in every frame copies nothing.
        memo->_geometry = &geometry;
        memo->_key = now;
        memo->_kept = false;
        paint_faces(geometry, batcher, nullptr);
        return;
    }
    if (memo->_kept) {
        Vertex* out = batcher.polygons(memo->_counts, static_cast<std::uint32_t>(memo->_corners.size()));
        for (const PaintedModel::Corner& corner : memo->_corners) {
            out->position = corner.position;
            out->color = corner.color;
            ++out;
        }
        return;
    }
    // An index rather than a pointer, since the vertices may move in memory as faces are added.
    const size_t first = batcher.frame().vertices.size();
    memo->_counts.clear();
    paint_faces(geometry, batcher, &memo->_counts);
    const std::vector<Vertex>& painted = batcher.frame().vertices;
    memo->_corners.clear();
    memo->_corners.reserve(painted.size() - first);
    for (size_t i = first; i < painted.size(); ++i)
        memo->_corners.push_back({painted[i].position, painted[i].color});
    memo->_kept = true;
}

void ModelPainter::paint_faces(const Geometry& geometry, Batcher& batcher,
                               std::vector<std::uint32_t>* counts) const {
    for (const Geometry::Face& face : geometry.faces()) {
        if (faces_camera(face.normal, face.offset)) {
            paint_face(face, face.normal, &geometry.points()[face.first], batcher);
            if (counts != nullptr) counts->push_back(face.count);
        }
    }
}

bool ModelPainter::key(PaintedModel::Key& key) const {
    if (_lighting.suns.size() > key.suns.size()) return false;
    key.to_world = _to_world;
    key.tint = _material.tint;
    key.emissive = _material.emissive;
    key.flash = _material.flash;
    key.alpha = _alpha;
    // One number for three switches, distinct for each combination: unlit with a parallel view
    // gives 1 + 4 = 5. It is a float to keep the key free of padding.
    key.flags = static_cast<float>(_material.unlit + 2 * _material.additive + 4 * _parallel);
    key.eye = _eye;
    key.halfway = _halfway;
    key.ambient = _lighting.ambient;
    key.sky = _lighting.sky;
    key.sun_count = static_cast<float>(_lighting.suns.size());
    std::ranges::copy(_lighting.suns, key.suns.begin());
    key.lamp_count = static_cast<float>(_lamp_count);
    // Lamps are copied by value, so one that changes in place still changes the key. Entries past
    // the count stay as a fresh key has them, which the comparison of bits relies on.
    for (size_t k = 0; k < _lamp_count; ++k) key.lamps[k] = *_lamps[k];
    return true;
}

void ModelPainter::paint_skinned(const Geometry& geometry, std::span<const Mat4> bones,
                                 Batcher& batcher) const {
    std::vector<Geometry::Point> points;
    Facet corners;
    for (const Geometry::Face& face : geometry.faces()) {
        points.assign(&geometry.points()[face.first], &geometry.points()[face.first] + face.count);
        corners.clear();
        for (Geometry::Point& point : points) {
            // A blend of 0 follows the first bone alone, 1 the second. A bone index outside the
            // list leaves the point at rest.
            point.position = lerp(moved_by(bones, face.bones.x, point.position),
                                  moved_by(bones, face.bones.y, point.position), point.bone_blend);
            corners.push_back(point.position);
        }
        const Vec3 area = area_normal(corners);
        // A mirrored copy winds the other way, so the normal at rest says which side is out.
        const std::array<Vec3, 3> rest{geometry.points()[face.first].position,
                                       geometry.points()[face.first + 1].position,
                                       geometry.points()[face.first + 2].position};
        const Vec3 normal = unit(dot(area_normal(rest), face.normal) < 0 ? -area : area);
        // The stored offset belongs to the face at rest, so the plane's offset is taken again from
        // a moved corner.
        if (faces_camera(normal, dot(normal, corners[0]))) paint_face(face, normal, points.data(), batcher);
    }
}

bool ModelPainter::faces_camera(Vec3 normal, float offset) const {
    // The eye must be strictly in front of the face's plane: with offset 1, an eye at 3 along the
    // normal sees it and one at 1 does not.
    return dot(normal, _eye) > (_parallel ? 0 : offset);
}

float ModelPainter::glint(Vec3 normal) const {
    // Negative values are cut off first, or squaring would light faces turned away. Two squarings
    // make a fourth power: 0.9 becomes 0.656, then 0.262.
    float amount = std::max(0.0f, dot(normal, _halfway));
    for (int squarings = 0; squarings < 2; ++squarings) amount *= amount;
    return amount * 0.4f;
}

void ModelPainter::paint_face(const Geometry::Face& face, Vec3 local_normal, const Geometry::Point* points,
                              Batcher& batcher) const {
    const Vec3 normal = unit(_normal_to_world.vector(local_normal));
    const float lit = _material.unlit ? 0 : 1 - face.emissive;
    const float shown = 1 - _material.flash.a;
    // What is neither emissive nor lit shines at full strength. For a face 0.25 emissive that rest
    // is 0 when lit, and 0.75 when the material is unlit.
    const Vec3 glow = rgb(_material.emissive) * face.emissive + Vec3::all(1 - face.emissive - lit);
    const Vec3 light = _lighting.falling_on(normal) * lit + glow;
    const Vec3 tint = rgb(_material.tint) * shown;
    // The flash is added after the light, so it shows in the dark too. At alpha 0.25 it gives a
    // quarter of its colour and leaves three quarters of the model's.
    Vec3 added = rgb(_material.flash) * _material.flash.a;
    if (face.shine > 0) added += tint * (face.shine * glint(normal));

    Vertex* out = batcher.polygon(face.count);
    for (std::uint32_t i = 0; i < face.count; ++i) {
        const Vec3 position = _to_world.point(points[i].position);
        Vec3 sum = light;
        for (size_t k = 0; k < _lamp_count; ++k) sum += _lamps[k]->falling_on(position, normal) * lit;
        out[i].position = position;
        out[i].color = pack_color(exposed(rgb(points[i].color) * sum * tint + added),
                                  points[i].color.a * _alpha, _material.additive);
    }
}

}  // namespace engine
