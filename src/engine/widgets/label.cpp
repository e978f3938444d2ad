/*
 * Draws a text block in the object's rectangle and can make the Widget take the size of the text.
 * Measuring, hit testing and painting all go through block(), which hands the current settings to
 * the cached TextBlock, so they agree with each other and no setter has to mark anything as
 * changed.
 */
#include "engine/widgets/label.h"

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/application.h"
#include "engine/text/fonts.h"

namespace engine {

void Label::describe(Type<Label>& type) {
    type.field("text", &Label::_text);
    type.field("color", &Label::_color);
    type.field("font", &Label::_font);
    type.field("line_spacing", &Label::_line_spacing);
    type.field("size", &Label::size);
    type.field("min_size", &Label::min_size);
    type.field("align", &Label::align);
    type.field("wrap", &Label::wrap);
    type.field("rich", &Label::rich);
    type.field("fit", &Label::fit);
    type.field("outline", &Label::outline);
    type.field("shadow", &Label::shadow);
    type.field("outline_color", &Label::outline_color);
}
ENGINE_COMPONENT(Label);

TextBlock& Label::block() const {
    // A side that follows the text sets it no limit. It shrinks to the line that the text is aligned to.
    Rect box = rect();
    const Vec2 line = box.min() + box.size() * share_of(align);
    // A centred text in a box from 0 to 200 gets a width of 0 at x = 100. Taking the Widget's
    // present width instead would make the new size depend on the last one.
    if (fits(Fit::width)) box = {line.x, box.y, 0, box.height};
    if (fits(Fit::height)) box = {box.x, line.y, box.width, 0};
    const TextStyle style{_font, size, min_size, align, wrap, _line_spacing, rich};
    return _block.set(app().system<Fonts>(), _text, style, box);
}

void Label::fit_widget() {
    Widget* widget = fit == Fit::none ? nullptr : get<Widget>();
    if (!widget) return;
    // Measured before the Widget is resized. With only the height fitted, the text wraps to the
    // present width, so that width must be settled first.
    const Vec2 text = rendered_size();
    widget->set_size(
        {fits(Fit::width) ? text.x : widget->width(), fits(Fit::height) ? text.y : widget->height()});
}

bool Label::shows(Vec2 point) const {
    if (_text.empty() || _color.a <= 0) return false;
    const Rect box = rect();
    const Vec2 size = rendered_size();
    // Only the block of text counts, not the whole rectangle: a text 80 wide centred in 0..200
    // shows from 60 to 140.
    const Vec2 corner = box.min() + (box.size() - size) * share_of(align);
    return Rect::between(corner, corner + size).contains(point);
}

void Label::paint(DrawList& list, const Mat4& to_world, Color tint) {
    const Color color =
        Color{clamp01(_color.r), clamp01(_color.g), clamp01(_color.b), clamp01(_color.a)} * tint;
    if (color.a <= 0) return;
    if (!_text.empty()) block().draw(list, to_world, {color, outline, outline_color, shadow});
    // Outside the check for empty text, so that an empty field still has its caret. The bar is 3
    // units wide and 1.1 times `size` high.
    if (show_caret) {
        const Vec2 caret = block().caret();
        list.quad({}, to_world, caret + Vec2{1, -size * 0.55f}, caret + Vec2{4, size * 0.55f}, {}, color);
    }
}

}  // namespace engine
