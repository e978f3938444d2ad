#include "engine/draw/mesh.h"

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/geometry.h"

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
    if (shapes) list.model(*shapes, object().world_matrix(), look());
}

bool Mesh::solid() const {
    return shapes && material.opaque() && tint.a >= 1 && !shapes->has_translucent_faces();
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
        if (_bones[i]) poses[i] = to_mesh * _bones[i]->world_matrix() * _mesh_to_bone[i];
    }
    list.model(*shapes, object().world_matrix(), look(), poses);
}

}  // namespace engine
