/*
 * Moves a content widget inside a view by changing the content's local position. A held touch goes
 * through grab, drag and release, and the velocity that drag leaves behind is carried on by coast
 * once a late frame finds the view released. The wheel moves the content directly and starts no
 * fling. Everything measures against travel, the range of allowed positions, and overshoot, the
 * distance outside it.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/application.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

// Rates are per second, lengths in layout units.
constexpr float friction = 3;
constexpr float friction_past_end = 30;
constexpr float spring_rate = 14;
constexpr float speed_tracking_rate = 25;
constexpr float rest_speed = 8;
constexpr float rest_distance = 0.5f;
constexpr float pull_halving_distance = 40;
constexpr float wheel_step = 110;
constexpr float shortest_thumb = 48;

float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::describe(Type<ScrollView>& type) {
    type.base<Control>();
    type.field("content", &ScrollView::content);
    type.field("thumb", &ScrollView::thumb);
    type.field("horizontal", &ScrollView::horizontal);
    type.field("vertical", &ScrollView::vertical);
    type.field("bounded", &ScrollView::bounded);
    type.field("masked", &ScrollView::masked);
}
ENGINE_COMPONENT(ScrollView);

// The lowest x shows the content's right end, while the lowest y shows its top. A view 300 tall
// over content 500 tall gives a y range of 200; content that fits gets a range of zero, held to
// the top left.
Rect ScrollView::travel() const {
    const Rect view = rect(), inner = content->rect();
    const Vec2 spare{std::max(inner.width - view.width, 0.0f), std::max(inner.height - view.height, 0.0f)};
    return {view.x - inner.x - spare.x, view.max().y - inner.max().y, spare.x, spare.y};
}

Vec2 ScrollView::overshoot() const {
    if (!bounded) return {};
    const Rect range = travel();
    const Vec2 at = content->object().local_position().xy();
    return on_axes(at - Vec2{clamp(at.x, range.x, range.max().x), clamp(at.y, range.y, range.max().y)});
}

void ScrollView::move(Vec2 step) {
    if (on_axes(step) == Vec2{}) return;
    content->object().set_local_position(content->object().local_position() + Vec3(on_axes(step)));
}

Vec2 ScrollView::normalized_position() const {
    const Rect range = travel();
    const Vec2 left = range.max() - content->object().local_position().xy();
    return {range.width > 0 ? left.x / range.width : 0, range.height > 0 ? left.y / range.height : 1};
}

void ScrollView::set_normalized_position(Vec2 position) {
    lay_out(content->object());
    const Rect range = travel();
    move(range.max() - range.size() * position - content->object().local_position().xy());
    _velocity = {};
}

bool ScrollView::moving() const { return _velocity != Vec2{} || length(overshoot()) > rest_distance; }

void ScrollView::grab() {
    _held = true;
    _velocity = {};
}

void ScrollView::drag(Vec2 step) {
    // The further past an end, the less the content follows.
    const Vec2 past = overshoot();
    // Only a pull away from the range is damped: 40 units past an end, a step of 10 moves the
    // content 5.
    if (dot(past, step) > 0) step *= pull_halving_distance / (pull_halving_distance + length(past));
    move(step);
    const float seconds = time().real_delta;
    // The blend depends on the frame's length, so a longer frame lets the newest step count for
    // more.
    if (seconds > 0)
        _velocity = lerp(on_axes(step) / seconds, _velocity, decay(speed_tracking_rate, seconds));
}

void ScrollView::turn(float notches) {
    _velocity = {};
    move((vertical ? Vec2{0, -notches} : Vec2{notches, 0}) * wheel_step);
    // The wheel stops dead at an end instead of springing back.
    move(-overshoot());
}

void ScrollView::coast(float seconds) {
    move(_velocity * seconds);
    const Vec2 past = overshoot();
    _velocity *= decay(past == Vec2{} ? friction : friction_past_end, seconds);
    if (length(_velocity) < rest_speed) _velocity = {};
    // Removes a share of the overshoot that grows with the frame's length, and all of it once
    // under rest_distance, since decay alone would never reach zero.
    move(length(past) < rest_distance ? -past : past * (decay(spring_rate, seconds) - 1));
}

void ScrollView::place_thumb() {
    const bool needed = travel().height > rest_distance;
    thumb->object().set_active(needed);
    if (!needed) return;
    const float view = rect().height;
    // A view of 300 over 1200 gives 0.25; very long content stops at 48 / 300 = 0.16.
    const float share = clamp01(std::max(view / content->height(), shortest_thumb / view));
    const float bottom = clamp01(normalized_position().y) * (1 - share);
    const Anchor anchor = thumb->anchor();
    thumb->set_anchor({{anchor.min.x, bottom}, {anchor.max.x, bottom + share}});
}

void ScrollView::on_late_frame() {
    if (!content) return;
    if (!_held) coast(time().real_delta);
    if (thumb) place_thumb();
}

void ScrollView::on_disable() {
    _held = false;
    _velocity = {};
}

}  // namespace engine
