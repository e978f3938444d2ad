/*
 * Draws strips of quads that turn their flat side to the viewer. `LineRenderer` and `Trail` each
 * build a list of knots when drawn, with `along` going from 0 to 1, and `draw_through` makes the
 * strip from it. A trail changes its marks in `on_late_frame`, and drawing only reads them, so
 * several cameras can draw the same trail in one frame.
 */
#include "engine/draw/line.h"

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/view.h"
#include "engine/scene/application.h"

namespace engine {

void Ribbon::describe(Type<Ribbon>& type) {
    type.base<Drawable>();
    type.field("sprite", &Ribbon::sprite);
    type.field("width", &Ribbon::width);
    type.field("taper", &Ribbon::taper);
    type.field("start_color", &Ribbon::start_color);
    type.field("end_color", &Ribbon::end_color);
    type.field("additive", &Ribbon::additive);
}

void Ribbon::draw_through(DrawList& list, std::span<const Knot> knots) const {
    const Paint paint{
        .texture = sprite ? sprite->texture.get() : nullptr, .additive = additive, .depth_test = true};
    const UvRect uv = sprite ? sprite->uv : UvRect{};
    Corner last_left;
    Corner last_right;
    for (size_t i = 0; i < knots.size(); ++i) {
        const auto [at, along] = knots[i];
        // Taken from the knot before to the knot after, which smooths the corners; at either end
        // the knot itself stands in for the missing neighbour.
        const Vec3 heading =
            knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        // At right angles to both the view and the heading. With a width of 0.08 and a taper of 0,
        // the middle knot reaches 0.02 to each side.
        const Vec3 side =
            normalized(cross(list.view().forward, heading)) * (width * lerp(1.0f, taper, along) / 2);
        const Color color = lerp(start_color, end_color, along);
        const Corner left{at + side, uv.at({along, 1}), color};
        const Corner right{at - side, uv.at({along, 0}), color};
        // Each quad starts from the corners that ended the last, so bends leave no gap. A single
        // knot draws nothing.
        if (i > 0) list.quad(paint, {last_right, right, left, last_left});
        last_left = left;
        last_right = right;
    }
}

void LineRenderer::describe(Type<LineRenderer>& type) {
    type.base<Ribbon>();
    type.field("points", &LineRenderer::points);
    type.field("world_space", &LineRenderer::world_space);
}
ENGINE_COMPONENT(LineRenderer);

void LineRenderer::draw(DrawList& list) {
    // Besides having no length, a single point would make the division below one by zero.
    if (points.size() < 2) return;
    std::vector<Knot> knots;
    for (const Vec3 point : points) {
        // The size so far is the point's index, so three points get 0, 0.5 and 1 however far apart
        // they are.
        const float along = static_cast<float>(knots.size()) / static_cast<float>(points.size() - 1);
        knots.push_back({world_space ? point : object().to_world(point), along});
    }
    draw_through(list, knots);
}

void Trail::describe(Type<Trail>& type) {
    type.base<Ribbon>();
    type.field("time", &Trail::time);
    type.field("spacing", &Trail::spacing);
    type.field("emitting", &Trail::emitting);
}
ENGINE_COMPONENT(Trail);

Trail::Trail() {
    sorting_layer = SortingLayer::effect;
    width = 0.08f;
    taper = 0;
}

void Trail::on_late_frame() {
    // Marks age before a new one is added, so that one starts at 0. They are kept oldest first,
    // which makes the back the one to measure `spacing` from.
    for (Mark& mark : _marks) mark.age += engine::time().delta;
    std::erase_if(_marks, [&](const Mark& mark) { return mark.age >= time; });
    if (emitting && (_marks.empty() || distance(_marks.back().position, position()) >= spacing)) {
        _marks.push_back({position(), 0});
    }
}

void Trail::on_disable() {
    // Must be called, since it takes the trail out of `Drawing`'s list.
    Ribbon::on_disable();
    clear();
}

void Trail::draw(DrawList& list) {
    if (_marks.empty() || time <= 0) return;
    std::vector<Knot> knots;
    // The strip starts at the object itself, as the newest mark can lie up to `spacing` behind.
    if (emitting && _marks.back().position != position()) knots.push_back({position(), 0});
    // From newest to oldest, so the start colour and full width are at the object. A mark of age
    // 0.5 in a trail of 2 seconds is 0.25 along.
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        knots.push_back({mark->position, mark->age / time});
    }
    draw_through(list, knots);
}

}  // namespace engine
