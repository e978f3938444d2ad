/*
 * Turns quads and models into pieces for the batcher, after dropping what is transparent, clipped
 * away or out of view. Each piece gets a draw state made from its paint or material, the current
 * fade and the innermost clip. Drawing nested in a widget switches to studio light and shares the
 * depth buffer among models, which is cleared when a new group of them begins.
 */
#include "engine/draw/draw_list.h"

#include <utility>

#include "engine/draw/batcher.h"
#include "engine/draw/drawable.h"
#include "engine/draw/material.h"
#include "engine/draw/model_painter.h"
#include "engine/draw/view.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Goes around from the bottom left, the order in which `quad` pairs them with texture corners.
std::array<Vec3, 4> corners_of(const Mat4& to_world, Vec2 min, Vec2 max) {
    return {to_world.point(min), to_world.point({max.x, min.y, 0}), to_world.point(max),
            to_world.point({min.x, max.y, 0})};
}

// The columns are where the axes land, so scales of 1, 2 and 3 give 3, enough for a sphere around
// the geometry under uneven scaling.
float largest_scale(const Mat4& matrix) {
    const auto squared = [&](int c) { return dot(matrix.column(c), matrix.column(c)); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace

// The batcher, view and lighting are held by reference and must outlive the list.
DrawList::DrawList(Batcher& batcher, const View& view, const Lighting& lighting)
    : _batcher(batcher), _view(view), _lighting(lighting), _studio(Lighting::studio(view)) {}

void DrawList::quad(const Paint& paint, const Mat4& to_world, Vec2 min, Vec2 max, const UvRect& uv,
                    Color color) {
    const auto at = corners_of(to_world, min, max);
    quad(paint, {{{at[0], uv.bottom_left, color},
                  {at[1], uv.at({1, 0}), color},
                  {at[2], uv.top_right, color},
                  {at[3], uv.at({0, 1}), color}}});
}

void DrawList::quad(const Paint& paint, const std::array<Corner, 4>& corners) {
    // A widget's quad ends the group of models, so the next nested model clears the depth. This
    // stands before the early returns, so a quad that is not visible ends it too.
    if (!_nested && !paint.depth_test) _model_open = false;
    if (std::ranges::none_of(corners, [&](const Corner& c) { return c.color.a * _alpha > 0; })) return;
    const Vec3 positions[] = {corners[0].position, corners[1].position, corners[2].position,
                              corners[3].position};
    const PixelRect bounds = intersection(_view.bounds_of(positions), clip());
    if (bounds.empty()) return;
    _batcher.begin_piece(state_for(paint), bounds);
    Vertex* out = _batcher.polygon(4);
    for (const Corner& corner : corners) {
        const std::uint32_t color = pack_color(rgb(corner.color), corner.color.a * _alpha, paint.additive);
        *out++ = {corner.position, corner.uv, color, paint.edge};
    }
}

void DrawList::model(const Geometry& geometry, const Mat4& to_world, const Material& material,
                     std::span<const Mat4> bones, PaintedModel* memo) {
    const Vec3 center = to_world.point(geometry.center());
    // Bones may swing parts beyond the bounds at rest.
    const float radius = geometry.radius() * largest_scale(to_world) * (bones.empty() ? 1.0f : 3.0f);
    // Leaves before the depth is touched, so an unseen model starts no group.
    if (material.tint.a * _alpha <= 0 || clip().empty() || !_view.sees(center, radius)) return;
    // Only the first model of a group asks for the clear; those after it test against its depth.
    if (_nested && !std::exchange(_model_open, true)) _batcher.clear_depth();
    // The whole clip stands in for the model's pixels. This can only keep later pieces from
    // joining batches before it.
    _batcher.begin_piece(state_for(geometry, material), clip());
    const ModelPainter painter(_view, _nested ? _studio : _lighting, material, _alpha, to_world, center,
                               radius);
    if (bones.empty()) {
        painter.paint(geometry, _batcher, memo);
    } else {
        painter.paint_skinned(geometry, bones, _batcher);
    }
}

// Cut by the clip around it, so nesting never widens the area. If nothing is left, quads and
// models are dropped until the pop.
void DrawList::push_clip(const Mat4& to_world, Vec2 min, Vec2 max) {
    _clips.push_back(intersection(_view.bounds_of(corners_of(to_world, min, max)), clip()));
}

void DrawList::pop_clip() { _clips.pop_back(); }

// `alpha` replaces the present fade rather than multiplying it, and both settings are put back at
// the end, so calls may nest. Components that draw their descendants are passed over.
void DrawList::nested(Object& object, float alpha) {
    const bool was_nested = std::exchange(_nested, true);
    const float old_alpha = std::exchange(_alpha, alpha);
    for (Component* component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component);
        if (drawable != nullptr && drawable->live() && !drawable->draws_descendants()) drawable->draw(*this);
    }
    _alpha = old_alpha;
    _nested = was_nested;
}

DrawState DrawList::state_for(const Paint& paint) const {
    // Among widgets, the depth buffer means something only while a model is being drawn.
    const bool test = paint.depth_test && (!_nested || _model_open);
    return {paint.texture, !paint.opaque || _alpha < 1, test ? DepthUse::test : DepthUse::ignore, clip()};
}

// Depth is written only if some faces are opaque and the material is too; otherwise the model is
// tested but hides nothing behind it. An opaque material on geometry with both kinds of faces
// writes depth and blends.
DrawState DrawList::state_for(const Geometry& geometry, const Material& material) const {
    const bool hides = geometry.has_opaque_faces() && material.opaque();
    const bool blend = !hides || geometry.has_translucent_faces() || _alpha < 1;
    return {nullptr, blend, hides ? DepthUse::test_and_write : DepthUse::test, clip()};
}

PixelRect DrawList::clip() const { return _clips.empty() ? _view.viewport : _clips.back(); }

}  // namespace engine
