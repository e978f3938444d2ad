/*
 * Draws trees of widgets, fits screens to their cameras and converts between pixels and local
 * space. Live canvases register with `Canvases`, which fits and lays out the outermost ones;
 * `draw_tree` then paints from parent to child. `walk` goes through a screen in the same order for
 * those who need to know what is shown, and passes down clipping and group settings. Nested
 * canvases are skipped at the top, because the outer one's recursion reaches them.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/widgets/element.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointers.h"

namespace engine {
namespace {

// `look` is a copy, so what an object changes reaches its descendants but not its siblings.
void draw_tree(DrawList& list, Object& object, Look look) {
    // All elements restyle before the first one paints, so their order on the object does not
    // decide who gets the tint and warp.
    each_element(object, [&](Element& element) { element.restyle(look); });
    if (look.tint.a <= 0) return;

    const Mat4 to_world = look.warp * object.world_matrix();
    const Element* clipper = nullptr;
    each_element(object, [&](Element& element) {
        element.paint(list, to_world, look.tint);
        if (element.clips()) clipper = &element;
    });
    list.nested(object, look.tint.a);

    // Pushed after the object's own painting, so the clip holds for its children and not for
    // itself.
    if (clipper) list.push_clip(to_world, clipper->rect().min(), clipper->rect().max());
    for (Object* child : object.children_view()) {
        if (child->active()) draw_tree(list, *child, look);
    }
    if (clipper) list.pop_clip();
}

void walk(Shown shown, const std::function<void(const Shown&)>& visit) {
    const Object& object = *shown.object;
    if (const auto* group = object.get<CanvasGroup>(); group && group->live()) {
        if (group->alpha <= 0) return;
        // A group can take a permission away but not give it back: below a group that is not
        // interactable, nothing is.
        shown.interactable &= group->interactable;
        shown.blocks &= group->blocks;
    }
    visit(shown);
    each_element(object, [&](const Element& element) {
        // The clip changes after the visit, as in drawing, so the clipping object itself is judged
        // by the clip from above.
        if (element.clips())
            shown.clip = overlap(shown.clip, shown.canvas->to_screen(object, element.rect()));
    });
    for (Object* child : object.children_view()) {
        shown.object = child;
        if (child->active()) walk(shown, visit);
    }
}

}  // namespace

void Canvas::describe(Type<Canvas>& type) {
    type.field("camera", &Canvas::camera);
    type.field("distance", &Canvas::distance);
    type.field("sorting_layer", &Canvas::sorting_layer);
    type.field("sorting_order", &Canvas::sorting_order);
}
ENGINE_COMPONENT(Canvas);

void Canvas::on_enable() {
    Drawable::on_enable();
    app().system<Canvases>()._live.push_back(this);
    if (camera) app().system<Pointers>();
}

void Canvas::on_disable() {
    Drawable::on_disable();
    // The list holds bare pointers, so a canvas has to leave it when disabled.
    std::erase(app().system<Canvases>()._live, this);
}

bool Canvas::nested() const { return object().parent() && object().parent()->get_above<Canvas>(); }

void Canvas::fit_to_camera() {
    Widget* widget = camera ? get<Widget>() : nullptr;
    if (!widget) return;
    const float aspect = camera->aspect();
    // Keeps at least 720 by 1280 in view. An aspect of 0.5 gives 720 by 1440; an aspect of 0.75
    // gives 960 by 1280.
    const float height = std::max(layout_size.y, layout_size.x / aspect);
    widget->set_size({height * aspect, height});
    // The camera's `size` is half the height of its view, so the canvas comes out exactly as tall
    // as the view.
    const Vec3 scale = Vec3::all(camera->size * 2 / height);
    if (scale != object().local_scale()) object().set_local_scale(scale);

    const Object& eye = camera->object();
    // A camera below the canvas moves along with it; following it would push both forward on every
    // layout.
    if (eye.is_within(object())) return;
    object().set_position(eye.position() + eye.forward() * distance);
    object().set_rotation(eye.rotation());
}

void Canvas::draw(DrawList& list) {
    // A screen is drawn for its own camera alone, a canvas without one in every view.
    if (nested() || (camera && list.view().camera != camera.get())) return;
    draw_tree(list, object(), {});
}

Vec2 Canvas::to_local(const Object& object, Vec2 pixels) const {
    // Only the x and y axes are inverted: a widget may well have no depth.
    const Vec2 origin = camera->world_to_screen(object.position()).xy();
    constexpr float span = 100;
    const Vec2 x = camera->world_to_screen(object.to_world({span, 0, 0})).xy() - origin;
    const Vec2 y = camera->world_to_screen(object.to_world({0, span, 0})).xy() - origin;
    const Vec2 point = pixels - origin;
    // Solves point = a * x + b * y by Cramer's rule, where x and y are the pixels that 100 local
    // units cover. At 2 pixels a unit, x is (200, 0) and y is (0, 200), so a point at (50, 20)
    // gives (25, 10). The axes must not fall on one line on the screen.
    return Vec2{cross(point, y), cross(x, point)} * (span / cross(x, y));
}

Rect Canvas::to_screen(const Object& object, const Rect& local) const {
    Vec2 low{INFINITY, INFINITY}, high = -low;
    // All four corners are needed, as a turned object may have any of them outermost.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 point = camera->world_to_screen(object.to_world(local.min() + local.size() * corner));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::between(low, high);
}

void Canvases::on_layout() {
    for (Canvas* canvas : _live) {
        if (canvas->nested()) continue;
        // Fitting comes first because it sets the root size that the layout divides up.
        canvas->fit_to_camera();
        lay_out(canvas->object());
    }
}

void Canvases::walk_screens(const std::function<void(const Shown&)>& visit) const {
    std::vector<Canvas*> screens = _live;
    // Canvases without a camera go before the sort, whose key reads the camera. Sorting a copy
    // leaves `_live` in the order of enabling, which also settles ties.
    std::erase_if(screens, [](const Canvas* c) { return !c->camera || !c->camera->live() || c->nested(); });
    std::ranges::stable_sort(screens, {},
                             [](const Canvas* c) { return std::pair(c->camera->depth, c->sorting_order); });
    const Rect screen = Rect::between({}, to_vec2(app().device().screen_size));
    for (const Canvas* canvas : screens) walk({&canvas->object(), canvas, screen}, visit);
}

}  // namespace engine
