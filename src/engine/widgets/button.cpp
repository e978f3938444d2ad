/*
 * Gives a control its press, release and disabled looks and passes taps on to its listeners. Touch
 * handling reports through `set_held` and `clicked`; `restyle` works out the look afresh from that
 * state at each drawing, so no animation has to be stopped or undone.
 */
#include "engine/widgets/button.h"

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/scene/application.h"
#include "engine/widgets/image.h"

namespace engine {

void Button::describe(Type<Button>& type) {
    type.base<Control>();
    type.field("on_click", &Button::on_click);
    type.field("pressed_scale", &Button::pressed_scale);
    type.field("pressed_tint", &Button::pressed_tint);
    type.field("disabled_tint", &Button::disabled_tint);
    type.field("disabled_sprite", &Button::disabled_sprite);
    type.operation("invoke", &Button::invoke);
}
ENGINE_COMPONENT(Button);

void Button::invoke() {
    on_click.invoke();
    invoked.raise();
}

// No release time is noted, so a button hidden while held does not rise when it is shown again.
void Button::on_disable() { _held = false; }

void Button::set_held(bool held) {
    if (_held && !held) _released_at = time().real_elapsed;
    _held = held;
}

void Button::restyle(Look& look) {
    if (Image* face = disabled_sprite ? get<Image>() : nullptr) {
        face->set_stand_in(interactable() ? Asset<Sprite>() : disabled_sprite);
    }
    if (!interactable()) {
        look.tint = look.tint * disabled_tint;
        return;
    }
    // Rising takes a moment, so that even the quickest tap is seen.
    constexpr float rise_time = 0.1f;
    // 0.04 seconds after release the depth is 0.6, which with a `pressed_scale` of 0.95 gives a
    // scale of 0.97.
    const float depth = _held ? 1 : 1 - static_cast<float>(time().real_elapsed - _released_at) / rise_time;
    if (depth <= 0) return;
    look.tint = look.tint * lerp(Color::white, pressed_tint, depth);
    look.zoom(object().to_world(rect().center()), lerp(1.0f, pressed_scale, depth));
}

}  // namespace engine
