#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/draw/drawable.h"
#include "engine/draw/material.h"
#include "engine/draw/model_painter.h"

namespace engine {

class Geometry;
struct Ray;

/// One rigid part of a model.
class Mesh : public Drawable {
public:
    static void describe(Type<Mesh>& type);

    Asset<Geometry> shapes;
    Material material;
    // On top of the material, for clips and hit flashes.
    Color tint;
    Color flash = Color::clear;

    void draw(DrawList& list) override;
    bool solid() const override;

    /// How far along the ray it first meets the box around the shapes at rest; infinity when it misses.
    float distance_along(const Ray& ray) const;

protected:
    Material look() const;

private:
    /// What the last frames drew of `shapes`, which it keeps alive, so that the memo never meets other shapes
    /// at the same address.
    struct Painted {
        Asset<Geometry> shapes;
        PaintedModel memo;
    };
    /// Made at the first drawing: most meshes, the templates' own among them, are never drawn.
    std::unique_ptr<Painted> _painted;
};

/// A mesh whose shapes follow bones: each shape's `bone` is an index into `bones()`.
class SkinnedMesh final : public Mesh {
public:
    static void describe(Type<SkinnedMesh>& type);

    /// Each shape is written in its bone's own space, so the pose that the mesh wakes up in does not matter.
    bool bone_space = false;

    const std::vector<Ref<Object>>& bones() const { return _bones; }
    /// The first list given fixes each place's rest pose. What follows a missing bone stays at rest.
    void set_bones(std::vector<Ref<Object>> bones);

    void draw(DrawList& list) override;

private:
    void on_create() override { note_rest_poses(); }
    void note_rest_poses();

    std::vector<Ref<Object>> _bones;
    std::vector<Mat4> _mesh_to_bone;  ///< at rest
};

}  // namespace engine
