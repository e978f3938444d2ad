#include "units/effects/ef_text.h"

#include "engine/content/type.h"
#include "engine/text/world_text.h"

namespace murko {
namespace {

constexpr Color paleOutline{1, 0.96f, 0.9f, 1};

/// Pure red and pure blue would sink into the floor inside the usual dark outline.
bool isDark(Color color) { return 0.21f * color.r + 0.72f * color.g + 0.07f * color.b < 0.25f; }

}  // namespace

void ef_text::describe(Type<ef_text>& type) {
    type.field("tm_p", &ef_text::tm_p);
    type.field("move_speed", &ef_text::move_speed);
}
ENGINE_COMPONENT(ef_text);

void ef_text::on_create() { tm_p->color.a = 1; }

void ef_text::setup(const std::string& text, Color color, float fontScale) {
    tm_p->text = text;
    tm_p->color = color;
    if (isDark(color)) tm_p->outline_color = paleOutline;
    tm_p->size *= fontScale;
    bl_fade = true;
}

void ef_text::on_frame() {
    if (!bl_fade) return;
    const float change = move_speed * engine::time().delta;
    a -= change;
    tm_p->color.a = a;
    object().set_position(position() + Vec3{0, 0, -change});
    if (a <= 0) object().destroy();
}

}  // namespace murko
