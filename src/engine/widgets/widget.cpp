/*
 * Keeps each widget's local position in step with a point on its parent's rectangle, and derives
 * its own rectangle from anchor, pivot and size delta. Almost every change passes through follow,
 * which adds only the movement of the anchor point since last time, so that whatever else moved
 * the object is preserved. Changes of size or anchor then run place_below to bring the descendants
 * up to date. The codecs translate anchors and insets to and from content values.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <utility>

#include "engine/content/type.h"

namespace engine {
namespace {

constexpr struct {
    const char* name;
    Anchor anchor;
} named_anchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},          {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},       {"top_edge", {{0, 1}, {1, 1}}},
    {"bottom_edge", {{0, 0}, {1, 0}}},        {"left_edge", {{0, 0}, {0, 1}}},
    {"right_edge", {{1, 0}, {1, 1}}},         {"across", {{0, 0.5f}, {1, 0.5f}}},
    {"down", {{0.5f, 0}, {0.5f, 1}}},
};

/// One, two or four numbers, repeated to make four.
std::array<float, 4> four_numbers(const Value& from) {
    if (from.is_list() && from.as_list().size() == 4) return from_value<std::array<float, 4>>(from);
    const auto pair = from_value<Vec2>(from);
    return {pair.x, pair.y, pair.x, pair.y};
}

}  // namespace

// Hands each child the rectangle it follows, so that no widget below searches up for its parent's widget or
// measures that again: a new tree is placed in one pass, once for each widget.
void Widget::place_below(const Object& object, const Rect& rect) {
    for (Object* child : object.children_view()) {
        if (auto* widget = child->get<Widget>()) {
            widget->follow(rect);
            place_below(*child, widget->rect_within(rect));
        } else {
            place_below(*child, rect);
        }
    }
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Ranges 0 to 10 and 20 to 30 would give a width of -10, which becomes 0.
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

void Codec<Insets>::read(const Value& from, Insets& to, Reader&) {
    const auto [left, top, right, bottom] = four_numbers(from);
    to = {left, top, right, bottom};
}

Value Codec<Insets>::write(const Insets& from, Writer&) {
    return to_value(std::array{from.left, from.top, from.right, from.bottom});
}

void Codec<Anchor>::read(const Value& from, Anchor& to, Reader&) {
    if (!from.is_text()) {
        const auto [x0, y0, x1, y1] = four_numbers(from);
        to = {{x0, y0}, {x1, y1}};
        return;
    }
    for (const auto& named : named_anchors) {
        if (from.as_text() != named.name) continue;
        to = named.anchor;
        return;
    }
    from.fail("unknown anchor '" + from.as_text() + "'");
}

Value Codec<Anchor>::write(const Anchor& from, Writer&) {
    return to_value(std::array{from.min.x, from.min.y, from.max.x, from.max.y});
}

void Widget::describe(Type<Widget>& type) {
    type.field("anchor", &Widget::_anchor);
    type.field("pivot", &Widget::_pivot);
    type.field("size", &Widget::_size);
    type.field("fill", &Widget::_fill);
    type.field("loose", &Widget::loose);
    type.field("_anchor_point", &Widget::_anchor_point);
}
ENGINE_COMPONENT(Widget);

// A set _placed_in means that a widget above has already placed this one. The _placed_ahead mark
// is used up here, so it spares only one placement.
void Widget::on_create() {
    // Inactive widgets are placed too, so that code may move them before they are first shown.
    if (_placed_in || std::exchange(_placed_ahead, false)) return;
    const Rect parent = parent_rect();
    follow(parent);
    place_below(object(), rect_within(parent));
}

// A top object's widget follows an empty rectangle, as it will once the holder has handed the object to the
// scene; what its children hold on to is the holder-free tree's own.
void Widget::place_ahead(const Object& holder) {
    for (Object* top : holder.children_view()) {
        if (auto* widget = top->get<Widget>(); widget && !widget->_placed_ahead) {
            widget->follow(Rect{});
            // Left pointing at the holder, this would make the next follow take the move into the
            // scene for an adoption and skip the shift.
            widget->_placed_in = {};
            widget->_placed_ahead = true;
            place_below(*top, widget->rect_within(Rect{}));
        } else if (!widget) {
            place_below(*top, Rect{});
        }
    }
}

Rect Widget::parent_rect() const {
    const Widget* above = object().parent() ? object().parent()->get_above<Widget>() : nullptr;
    return above ? above->rect() : Rect{};
}

// For top_edge the default is (0.5, 1), the middle of the upper side.
Vec2 Widget::pivot() const { return _pivot.value_or((anchor().min + anchor().max) / 2); }

Vec2 Widget::size() const { return stretches() ? size_within(parent_rect()) : size_delta(); }

bool Widget::stretches() const { return anchor().max - anchor().min != Vec2{}; }

// With a parent 400 wide, an anchor from 0 to 1 and a delta of -20, the width is 380.
Vec2 Widget::size_within(const Rect& parent) const {
    return stretches() ? size_delta() + parent.size() * (anchor().max - anchor().min) : size_delta();
}

Rect Widget::rect() const { return rect_of(size()); }

Rect Widget::rect_within(const Rect& parent) const { return rect_of(size_within(parent)); }

// Puts the pivot at the origin: 100 by 40 with pivot (0.5, 1) has its corner at (-50, -40).
Rect Widget::rect_of(Vec2 extent) const {
    const Vec2 corner = -extent * pivot();
    return {corner.x, corner.y, extent.x, extent.y};
}

void Widget::follow_parent() { follow(parent_rect()); }

void Widget::follow(const Rect& parent) {
    Vec2 shift;
    if (_fill) {
        // Insets of 10 left and 30 right with a central pivot shift it by 10 - 40 / 2 = -10, the
        // middle of what remains. The anchor and size delta must be read before the reset, as both
        // depend on _fill.
        shift = Vec2{_fill->left, _fill->bottom} - _fill->total() * pivot();
        _anchor = anchor();
        _size = size_delta();
        _fill.reset();
    }
    const Vec2 point = parent.min() + parent.size() * (_anchor.min + (_anchor.max - _anchor.min) * pivot());
    // Whoever gave it another parent has also decided where it is.
    const bool adopted = _placed_in && _placed_in.get() != object().parent();
    // If the parent's right edge moves from 200 to 300, a widget anchored there moves by 100 and
    // keeps its distance. After an adoption the point is only recorded.
    if (!adopted) shift += point - _anchor_point;
    _anchor_point = point;
    _placed_in = object().parent();
    if (shift != Vec2{}) object().set_local_position(object().local_position() + Vec3(shift));
}

void Widget::set_size(Vec2 size) {
    const Vec2 present = this->size();
    // The part spanned by the anchor is taken off first: with a span of 400, a wanted width of 300
    // becomes a delta of -100.
    if (size != present) set_size_delta(size - (present - size_delta()));
}

void Widget::set_size_delta(Vec2 delta) {
    // Turns a pending fill into a real _size, which the comparison below relies on.
    follow_parent();
    if (delta == _size) return;
    _size = delta;
    place_below(object(), rect());
}

Vec2 Widget::offset() {
    follow_parent();
    return object().local_position().xy() - _anchor_point;
}

void Widget::set_offset(Vec2 offset) {
    follow_parent();
    object().set_local_position({_anchor_point + offset, object().local_position().z});
}

Vec2 Widget::offset_min() { return offset() - size_delta() * pivot(); }
Vec2 Widget::offset_max() { return offset_min() + size_delta(); }

void Widget::set_offsets(Vec2 min, Vec2 max) {
    // For min 10, max 110 and a central pivot, the pivot lies 60 from the anchor.
    set_offset(min + (max - min) * pivot());
    set_size_delta(max - min);
}

void Widget::set_anchor(Anchor anchor) {
    follow_parent();
    // Fixes the pivot before the anchor changes, since an unset pivot is derived from the anchor
    // and would move with it. The follow before this settles the old anchor point, so the one
    // after shifts the object by the difference alone.
    _pivot = pivot();
    _anchor = anchor;
    const Rect parent = parent_rect();
    follow(parent);
    place_below(object(), rect_within(parent));
}

}  // namespace engine
