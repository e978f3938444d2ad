/*
 * Hands a model's shapes to the draw list with the mesh's place and look, and tests rays against
 * their box. A rigid mesh passes along a memo of its last painting. A skinned mesh works out its
 * bones' poses at each drawing instead, from the rest poses noted when it was created or given
 * bones.
 */
#include "engine/draw/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/geometry.h"
#include "engine/draw/view.h"

namespace engine {

void Mesh::describe(Type<Mesh>& type) {
    type.base<Drawable>();
    type.field("shapes", &Mesh::shapes);
    type.field("material", &Mesh::material);
    type.field("tint", &Mesh::tint);
    type.field("flash", &Mesh::flash);
}
ENGINE_COMPONENT(Mesh);

void Mesh::draw(DrawList& list) {
    if (!shapes) return;
    if (!_painted) _painted = std::make_unique<Painted>();
    // Holding the shapes here keeps their address from being reused, so comparing addresses is
    // enough to notice a change.
    if (_painted->shapes.get() != shapes.get()) {
        _painted->memo.forget();
        _painted->shapes = shapes;
    }
    list.model(*shapes, object().world_matrix(), look(), {}, &_painted->memo);
}

bool Mesh::solid() const {
    return shapes && material.opaque() && tint.a >= 1 && !shapes->has_translucent_faces();
}

float Mesh::distance_along(const Ray& ray) const {
    if (!shapes) return INFINITY;
    // In the mesh's own space the box is square to the axes; the distances along the ray stay the same.
    const Mat4 to_mesh = object().world_matrix().affine_inverse();
    const Vec3 origin = to_mesh.point(ray.origin), direction = to_mesh.vector(ray.direction);
    const Vec3 low = shapes->min(), high = shapes->max();
    const float from[] = {origin.x, origin.y, origin.z}, way[] = {direction.x, direction.y, direction.z};
    const float lows[] = {low.x, low.y, low.z}, highs[] = {high.x, high.y, high.z};
    // The ray is in the box where its spans between the three pairs of sides overlap. From x = 5
    // along -x, sides at -1 and 1 give a = 6 and b = 4, so it enters at 4 and leaves at 6. As
    // `enter` starts at 0, a ray from inside gets 0 and a box behind is missed.
    float enter = 0, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (from[axis] < lows[axis] || from[axis] > highs[axis]) return INFINITY;
            continue;
        }
        const float a = (lows[axis] - from[axis]) / way[axis], b = (highs[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? enter : INFINITY;
}

Material Mesh::look() const {
    Material result = material;
    result.tint = material.tint * tint;
    if (flash.a > 0) result.flash = flash;
    return result;
}

void SkinnedMesh::describe(Type<SkinnedMesh>& type) {
    type.base<Mesh>();
    type.field("bones", &SkinnedMesh::_bones);
    type.field("bone_space", &SkinnedMesh::bone_space);
}
ENGINE_COMPONENT(SkinnedMesh);

void SkinnedMesh::set_bones(std::vector<Ref<Object>> bones) {
    _bones = std::move(bones);
    note_rest_poses();
}

void SkinnedMesh::note_rest_poses() {
    // Only places not yet noted are added, so a later list of bones keeps the earlier rest poses.
    for (size_t i = _mesh_to_bone.size(); i < _bones.size(); ++i) {
        _mesh_to_bone.push_back(_bones[i] && !bone_space
                                    ? _bones[i]->world_matrix().affine_inverse() * object().world_matrix()
                                    : Mat4{});
    }
}

void SkinnedMesh::draw(DrawList& list) {
    if (!shapes) return;
    const Mat4 to_mesh = object().world_matrix().affine_inverse();
    std::vector<Mat4> poses(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        // Comes to the identity while bone and mesh stand as they did when the rest pose was
        // noted.
        if (_bones[i]) poses[i] = to_mesh * _bones[i]->world_matrix() * _mesh_to_bone[i];
    }
    list.model(*shapes, object().world_matrix(), look(), poses);
}

}  // namespace engine
