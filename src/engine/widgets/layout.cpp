/*
 * Sizes and places Widgets in one pass down the tree. lay_out() settles an object's own Widget,
 * visits the children that no layout manages, and hands the others to arrange(). That gives each
 * child its size, calls lay_out() on it where needed, and only then places it, since a child may
 * change its own size while it is laid out.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/content/type.h"
#include "engine/widgets/label.h"

namespace engine {
namespace {

/// A rectangle of that size, aligned in `room`.
Rect aligned(Vec2 size, const Rect& room, Align align) {
    const Vec2 corner = room.min() + (room.size() - size) * share_of(align);
    return Rect::between(corner, corner + size);
}

void put(Widget& item, Vec2 bottom_left) {
    Object& object = item.object();
    // The item's rect() is relative to its own origin, which need not be its corner: one that
    // reaches from -50 to 50 goes to x = 70 to have its left edge at 20. Depth is kept, and
    // nothing is written when the place is unchanged.
    const Vec3 place(bottom_left - item.rect().min(), object.local_position().z);
    if (place != object.local_position()) object.set_local_position(place);
}

}  // namespace

void lay_out(Object& object) {
    Widget* widget = object.get<Widget>();
    Layout* layout = nullptr;
    if (widget) {
        widget->follow_parent();
        if (auto* label = object.get<Label>()) label->fit_widget();
        layout = object.get<Layout>();
        if (layout && !layout->enabled()) layout = nullptr;
    }

    std::vector<Widget*> items;
    for (Object* child : object.children_view()) {
        if (child->destroyed()) continue;
        // With no enabled layout, or for a loose child, `item` does not qualify and the child is
        // simply laid out where it stands.
        Widget* item = layout ? child->get<Widget>() : nullptr;
        if (item && !item->loose) {
            // Items are not laid out here, because their size is not known until arrange() sets
            // it.
            if (child->active_self() || layout->keep_gaps) items.push_back(item);
        } else if (child->active_self()) {
            lay_out(*child);
        }
    }
    if (layout) layout->arrange(*widget, items);
}

void Layout::describe(Type<Layout>& type) {
    type.field("padding", &Layout::padding);
    type.field("spacing", &Layout::spacing);
    type.field("align", &Layout::align);
    type.field("fit", &Layout::fit);
    type.field("keep_gaps", &Layout::keep_gaps);
}

void LineLayout::describe(Type<LineLayout>& type) {
    type.base<Layout>();
    type.field("stretch", &LineLayout::stretch);
    type.field("min_length", &LineLayout::min_length);
    type.field("share", &LineLayout::share);
}
ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);

void LineLayout::arrange(Widget& box, const std::vector<Widget*>& items) {
    // Member pointers let one body serve rows and columns.
    float Vec2::*const along = _vertical ? &Vec2::y : &Vec2::x;
    float Vec2::*const across = _vertical ? &Vec2::x : &Vec2::y;
    const auto count = static_cast<float>(items.size());
    const float gaps = spacing.*along * std::max(count - 1, 0.0f);

    // Children get their breadth first: the height of a wrapped text depends on it.
    Vec2 line = box.size() - padding.total();
    float length = gaps;
    for (Widget* item : items) {
        Vec2 size = item->size();
        if (stretch) size.*across = line.*across;
        // `count` is at least 1 inside the loop. Three children in a length of 320 with gaps of 10
        // get 100 each.
        if (share) size.*along = (line.*along - gaps) / count;
        item->set_size(size);
        lay_out(item->object());
        // Read again, because a fitted label or nested layout may just have changed the size.
        length += item->size().*along;
    }
    line.*along = length;
    if (fit) {
        Vec2 size = line + padding.total();
        // The minimum includes the padding. The breadth comes out as it was, since the padding
        // taken off above is added back.
        size.*along = std::max(size.*along, min_length);
        box.set_size(size);
    }

    // Uses box.rect() after the resize, so a fitted box places its children by its new size.
    Rect rest = aligned(line, padding.inside(box.rect()), align);
    for (Widget* item : items) {
        const Vec2 size = item->size();
        const Vec2 corner = aligned(size, rest, align).min();
        // Only the breadth follows the alignment here; along the line each child starts where
        // `rest` does, and `rest` then loses that child and one gap.
        put(*item, _vertical ? Vec2{corner.x, rest.max().y - size.y} : Vec2{rest.x, corner.y});
        const float step = size.*along + spacing.*along;
        rest = (_vertical ? Insets{.top = step} : Insets{.left = step}).inside(rest);
    }
}

void GridLayout::describe(Type<GridLayout>& type) {
    type.base<Layout>();
    type.field("cell", &GridLayout::cell);
    type.field("columns", &GridLayout::columns);
}
ENGINE_COMPONENT(GridLayout);

void GridLayout::arrange(Widget& box, const std::vector<Widget*>& items) {
    const Vec2 step = cell + spacing;
    // One extra gap, because n cells have only n - 1 gaps between them: a width of 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small addend below keeps a rounding error
    // from losing the last column.
    const float room = box.width() - padding.total().x + spacing.x;
    const int across = columns > 0 ? columns : std::max(floor_to_int(room / step.x + 0.001f), 1);
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 children in 3 columns make 3 rows. Zero needs its own case, since -1 / 3 is 0
    // in C++ and would give one row.
    const int rows = count == 0 ? 0 : (count - 1) / across + 1;
    const Vec2 size = step * to_vec2({across, rows}) - spacing;
    if (fit) box.set_height(std::max(size.y, 0.0f) + padding.total().y);

    const Rect block = aligned(size, padding.inside(box.rect()), align);
    // The lower left corner of the top left cell. Rows then count downwards: child 4 of a grid
    // with 3 columns lies one step right and one step down.
    const Vec2 first{block.x, block.max().y - cell.y};
    for (int i = 0; i < count; ++i) {
        Widget& item = *items[static_cast<size_t>(i)];
        item.set_size(cell);
        // An inactive child kept as a gap gets its cell, but its contents are not laid out.
        if (item.object().active_self()) lay_out(item.object());
        put(item, first + step * to_vec2({i % across, -(i / across)}));
    }
}

}  // namespace engine
