/*
 * Holds the behaviour that elements share: their rectangle, their touch area and the look they
 * hand down. Effects such as PopIn keep no animated state in the object; they change the passing
 * `Look` in `restyle`, and drawing applies it to everything below.
 */
#include "engine/widgets/element.h"

#include "engine/anim/easing.h"
#include "engine/content/type.h"
#include "engine/scene/application.h"

namespace engine {

void Look::zoom(Vec3 center, float factor) {
    // The shift keeps the centre in place: with x at 10 and a factor of 0.95, 0.5 + 0.95 * 10 is
    // 10 again.
    if (factor != 1) warp = warp * Mat4::from_pose(center * (1 - factor), {}, Vec3::all(factor));
}

Rect Element::rect() const {
    const Widget* widget = get<Widget>();
    return widget ? widget->rect() : natural_rect();
}

void Control::describe(Type<Control>& type) {
    type.field("interactable", &Control::_interactable);
    type.field("reach", &Control::reach);
    type.operation("set_interactable", &Control::set_interactable);
}

bool Control::takes_touch(Vec2 point) const {
    // Negative insets grow the rectangle: a reach of 10 turns 100 by 40 into 120 by 60.
    return Insets{-reach, -reach, -reach, -reach}.inside(rect()).contains(point);
}

ENGINE_COMPONENT(InputArea);
ENGINE_COMPONENT(ClipRect);

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::alpha);
    type.field("interactable", &CanvasGroup::interactable);
    type.field("blocks", &CanvasGroup::blocks);
}
ENGINE_COMPONENT(CanvasGroup);

void PopIn::describe(Type<PopIn>& type) {
    type.field("from_scale", &PopIn::from_scale);
    type.field("duration", &PopIn::duration);
}
ENGINE_COMPONENT(PopIn);

void PopIn::on_enable() { _shown_at = time().real_elapsed; }

void PopIn::restyle(Look& look) {
    const auto age = static_cast<float>(time().real_elapsed - _shown_at);
    // Also catches a duration of 0 before the division below.
    if (age >= duration) return;
    const float progress = age / duration;
    // Starts at a fifth of the alpha and is full at 40% of the duration, while the scale is still
    // moving.
    look.tint.a *= clamp01(0.2f + progress * 2);
    look.zoom(object().to_world(rect().center()), lerp(from_scale, 1.0f, eased(Ease::out_back, progress)));
}

}  // namespace engine
