/*
 * Finds widgets by path and works out where a touch would reach them. A path is first resolved to
 * a widget; `touch_point` then looks for a spot that gets through, and `drag_to_reveal` gives one
 * drag at a time towards a widget that is scrolled away. These functions only compute positions,
 * and the caller makes the touches and asks again.
 */
#include "playtest/widget_search.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/widgets/pointers.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

/// The middle first, then around it.
constexpr Vec2 shares_to_try[] = {{0.5f, 0.5f},   {0.5f, 0.15f},  {0.5f, 0.85f},
                                  {0.15f, 0.5f},  {0.85f, 0.5f},  {0.15f, 0.15f},
                                  {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}};

/// A caption is tapped through its button, and a slot through the button inside it.
bool belongs_to(const Object* target, const Object& widget) {
    return !target || widget.is_within(*target) || target->is_within(widget);
}

/// How far the content has to move along one axis for `point` to come to the middle of the view.
float shift_to_show(float point, float low, float size) {
    // The margin is 4 pixels, or a quarter of a view smaller than 16. In a view from 0 to 400, a
    // point at 600 asks for -200 - 200 = -400, cut to -280; that brings it to 320, which counts as
    // shown.
    const float edge = std::min(4.0f, size / 4);
    const bool shown = point >= low + edge && point <= low + size - edge;
    return shown ? 0 : clamp(low + size / 2 - point, -size * 0.7f, size * 0.7f);
}

}  // namespace

std::optional<WidgetInfo> find_widget(const std::string& path) {
    std::vector<WidgetInfo> found = active_widgets();
    const bool whole = std::any_of(found.begin(), found.end(), [&](const auto& w) { return w.path == path; });
    // The slash keeps "start" from matching "ui/restart". An exact match rules out all mere
    // endings.
    const std::string ending = '/' + path;
    std::erase_if(found,
                  [&](const WidgetInfo& w) { return whole ? w.path != path : !w.path.ends_with(ending); });
    if (found.empty()) return std::nullopt;
    for (const WidgetInfo& other : found) {
        if (other.path == found.back().path) continue;
        throw Failure(path + " could be " + other.path + " or " + found.back().path);
    }
    return found.back();
}

WidgetInfo require_widget(const std::string& path) {
    if (auto widget = find_widget(path)) return *widget;
    throw Failure(path + " is hidden or does not exist");
}

Object* target_at(Vec2 point) {
    // The pointer system counts y from the bottom: on a screen 960 high, 100 becomes 860.
    return app().system<Pointers>().target_at({point.x, app().device().screen_size.y - point.y});
}

std::optional<Vec2> touch_point(const WidgetInfo& widget) {
    if (!widget.visible()) return std::nullopt;
    for (const Vec2 share : shares_to_try) {
        const Vec2 point = widget.visible_rect.min() + widget.visible_rect.size() * share;
        const Object* target = target_at(point);
        // A button must take the touch itself; for other widgets a relative, or no target at all,
        // will do.
        if (widget.button ? target == widget.object : belongs_to(target, *widget.object)) return point;
    }
    return std::nullopt;
}

std::optional<Drag> drag_to_reveal(const WidgetInfo& widget) {
    const Vec2 middle = widget.rect.center();
    std::optional<Drag> drag;
    // Outer views come first in the list; the innermost one that is in sight has to move first.
    for (const WidgetInfo& view : visible_widgets()) {
        const auto* scroll = view.object->get<ScrollView>();
        if (!scroll || !scroll->content || !widget.object->is_within(scroll->content->object())) continue;
        const Rect area = view.visible_rect;
        const Vec2 shift{scroll->horizontal ? shift_to_show(middle.x, area.x, area.width) : 0,
                         scroll->vertical ? shift_to_show(middle.y, area.y, area.height) : 0};
        if (shift == Vec2{}) continue;

        // Centred on the view, and with the shift limited to 0.7 of its size, both ends stay
        // inside it: -280 in a view from 0 to 400 runs from 340 to 60. Later, inner views
        // overwrite this.
        drag = {area.center() - shift / 2, area.center() + shift / 2};
        const Object* target = target_at(drag->from);
        if (target && !target->is_within(*view.object))
            throw Failure(view.path + " is covered by " + target->path());
    }
    return drag;
}

}  // namespace playtest
