#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Reader;
class Writer;
template <class T>
struct Codec;

/// Distances from the four sides of a rectangle. Content writes one number, [across, down] or
/// [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& r) const {
        return Rect::between(r.min() + Vec2{left, bottom}, r.max() - Vec2{right, top});
    }
};

/// Without width or height when they do not meet.
Rect overlap(const Rect& a, const Rect& b);

/// The part of its parent that a widget holds on to, in shares of the parent's size from the bottom
/// left. Along an axis where the two differ, the widget stretches with its parent.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

template <>
struct Codec<Insets> {
    static void read(const Value& from, Insets& to, Reader&);
    static Value write(const Insets& from, Writer&);
};
template <>
struct Codec<Anchor> {
    static void read(const Value& from, Anchor& to, Reader&);
    static Value write(const Anchor& from, Writer&);
};

/// An object's rectangle in its canvas, in layout units with y up. The object's origin is the pivot.
///
/// The position stays the object's own: moving or tweening the object moves the widget, which from then
/// on keeps its new distance from its anchor. A template's `position` is that distance. An object without
/// a Widget passes its parent's rectangle on to its children.
class Widget final : public Component {
public:
    static void describe(Type<Widget>& type);

    /// A layout on the parent leaves it where it is.
    bool loose = false;

    /// In the object's own space.
    Rect rect() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// The pivot stays in place, and the widgets below follow at once.
    void set_size(Vec2 size);
    void set_width(float width) { set_size({width, height()}); }
    void set_height(float height) { set_size({width(), height}); }

    /// The size beyond what the anchor spans: the whole size along an axis that does not stretch.
    Vec2 size_delta() const { return _fill ? -_fill->total() : _size; }
    void set_size_delta(Vec2 delta);

    /// From the anchor to the pivot.
    Vec2 offset();
    void set_offset(Vec2 offset);

    /// From the anchor's bottom left corner to the widget's, and from top right to top right.
    Vec2 offset_min();
    Vec2 offset_max();
    void set_offsets(Vec2 min, Vec2 max);
    void set_offset_min(Vec2 min) { set_offsets(min, offset_max()); }
    void set_offset_max(Vec2 max) { set_offsets(offset_min(), max); }

    Anchor anchor() const { return _fill ? Anchor{{0, 0}, {1, 1}} : _anchor; }
    /// Keeps the pivot, the offset and the size delta.
    void set_anchor(Anchor anchor);
    /// In shares of the size. Unless content says otherwise, the same as the middle of the anchor.
    Vec2 pivot() const;

    /// Catches up with its parent's rectangle. The engine calls this.
    void follow_parent();

    /// Places the widgets of a tree built ahead of its scene, such as a scene's prototype that its load
    /// will take whole, as their creation would: it then finds them placed and has nothing to work out. The
    /// top objects of the tree are to be the scene's. A copy of it is placed as it is created, as any is.
    static void place_ahead(const Object& holder);

private:
    void on_create() override;
    Rect parent_rect() const;
    bool stretches() const;
    /// The same as size() and rect() for a parent's rectangle that the caller already has.
    Vec2 size_within(const Rect& parent) const;
    Rect rect_within(const Rect& parent) const;
    Rect rect_of(Vec2 size) const;
    void follow(const Rect& parent);
    /// Places everything below `object`, whose rectangle (or its nearest widget's above) is `rect`.
    static void place_below(const Object& object, const Rect& rect);

    Anchor _anchor;
    std::optional<Vec2> _pivot;
    Vec2 _size{100, 100};
    std::optional<Insets> _fill;  ///< turned into the anchor, size and offset when first placed
    Vec2 _anchor_point;           ///< in the parent's space, as last included in the local position
    Ref<Object> _placed_in;
    /// Placed with no parent widget before its tree entered the scene, for want of whom `_placed_in` is
    /// empty.
    bool _placed_ahead = false;
};

}  // namespace engine
