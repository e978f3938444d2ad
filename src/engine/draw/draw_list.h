#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/frame.h"
#include "engine/draw/lighting.h"
#include "engine/draw/texture.h"

namespace engine {

class Batcher;
class Geometry;
class Object;
class PaintedModel;

struct Material;
struct View;

/// How quads are filled.
struct Paint {
    const Texture* texture = nullptr;  ///< null for plain colour
    bool additive = false;
    /// Whether models in front hide it. Widgets leave this off; things in the world turn it on.
    bool depth_test = false;
    /// For distance fields: where the shape ends. 0.5 is the glyph itself and lower is fatter, so an
    /// outline is the same quad drawn first with a lower edge.
    float edge = 0.5f;
    bool opaque = false;  ///< ignores alpha, which is quicker for large areas
};

struct Corner {
    Vec3 position;  ///< in the world
    Vec2 uv;
    Color color;  ///< straight alpha
};

/// What a `Drawable` draws into. Later calls cover earlier ones; the list culls what is out of sight
/// and merges the rest into few draw calls, so callers need not group by texture.
class DrawList {
public:
    DrawList(Batcher& batcher, const View& view, const Lighting& lighting);

    /// The rectangle from `min` (bottom left) to `max` in the xy plane of `to_world`. Two-sided.
    void quad(const Paint& paint, const Mat4& to_world, Vec2 min, Vec2 max, const UvRect& uv, Color color);
    /// Any four corners, in order around the quad. Repeat one for a triangle.
    void quad(const Paint& paint, const std::array<Corner, 4>& corners);

    /// Until the matching `pop_clip`, draws only inside the rectangle's bounds on the screen. Nests.
    void push_clip(const Mat4& to_world, Vec2 min, Vec2 max);
    void pop_clip();

    /// For a drawable that `draws_descendants`: draws here the enabled models, sprites, particles and
    /// texts on `object` itself, faded by `alpha`. The parts of a model hide each other properly as long
    /// as no widget is drawn between them.
    void nested(Object& object, float alpha = 1);

    /// The camera that is drawing.
    const View& view() const { return _view; }

    /// Draws `geometry`, lit. Its bones move by `bones`, which work in the geometry's own space. A rigid
    /// model drawn every frame passes its `memo`, which must stay with the same geometry.
    void model(const Geometry& geometry, const Mat4& to_world, const Material& material,
               std::span<const Mat4> bones = {}, PaintedModel* memo = nullptr);

private:
    DrawState state_for(const Paint& paint) const;
    DrawState state_for(const Geometry& geometry, const Material& material) const;
    PixelRect clip() const;

    Batcher& _batcher;
    const View& _view;
    const Lighting& _lighting;
    Lighting _studio;
    std::vector<PixelRect> _clips;
    float _alpha = 1;
    bool _nested = false;
    bool _model_open = false;  ///< the depth buffer holds the nested model being drawn
};

}  // namespace engine
