/*
 * Draws a text block in the world at a tenth of its layout units. The fields are plain data with
 * no change tracking; instead, measuring and drawing both go through `block`, which hands the
 * current values to `TextBlock::set`.
 */
#include "engine/text/world_text.h"

#include "engine/content/type.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr float units_per_point = 0.1f;

}  // namespace

ENGINE_COMPONENT(WorldText);

void WorldText::describe(Type<WorldText>& type) {
    type.base<Drawable>();
    type.field("text", &WorldText::text);
    type.field("font", &WorldText::font);
    type.field("size", &WorldText::size);
    type.field("align", &WorldText::align);
    type.field("width", &WorldText::width);
    type.field("line_spacing", &WorldText::line_spacing);
    type.field("color", &WorldText::color);
    type.field("outline", &WorldText::outline);
    type.field("outline_color", &WorldText::outline_color);
    type.field("shadow", &WorldText::shadow);
    type.field("depth_test", &WorldText::depth_test);
}

TextBlock& WorldText::block() {
    const float box_width = width / units_per_point;
    const TextStyle style{
        .font = font, .size = size, .align = align, .wrap = true, .line_spacing = line_spacing};
    // The box is placed so that the aligned point falls on the object's origin: a width of 3 gives
    // a box 30 wide that starts at 0 for left, -15 for center and -30 for right. Width 0 leaves a
    // point and no limit.
    return _block.set(app().system<Fonts>(), text, style, {-box_width * anchor_of(align).x, 0, box_width, 0});
}

Vec2 WorldText::rendered_size() { return block().size() * units_per_point; }

void WorldText::draw(DrawList& list) {
    // The scale stands on the right, so it applies to the text before the object's own transform.
    const Mat4 to_world = object().world_matrix() * Mat4::from_pose({}, {}, Vec3::all(units_per_point));
    block().draw(list, to_world, {color, outline, outline_color, shadow, depth_test});
}

}  // namespace engine
