/*
 * Holds small components that work independently of each other: a two-state image, a spinner, a
 * click sound and a quit button, plus a static test for pointers over the UI.
 */
#include "ui/common/small_widgets.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointers.h"
#include "record/sound/sound_manager.h"

namespace murko {

void toggle::describe(Type<toggle>& type) {
    type.field("ar_spr", &toggle::ar_spr);
    type.field("_isOn", &toggle::_isOn);
    type.operation("isOn", &toggle::set_isOn);
    type.operation("flip", [](toggle& self) { self.set_isOn(!self.isOn()); });
}
ENGINE_COMPONENT(toggle);

void toggle::on_create() {
    // While the flag is off, the image keeps whatever sprite its content gave it.
    if (_isOn) set_isOn(true);
}

void toggle::set_isOn(bool on) {
    _isOn = on;
    // The flag is stored even on an object without an image.
    if (auto* img = get<engine::Image>()) img->set_sprite(ar_spr[on ? 1 : 0]);
}

void rotate::describe(Type<rotate>& type) {
    type.field("rot", &rotate::rot);
    type.field("speed", &rotate::speed);
    type.field("realTime", &rotate::realTime);
}
ENGINE_COMPONENT(rotate);

void rotate::on_frame() {
    const float seconds = realTime ? engine::time().real_delta : engine::time().delta;
    // With `rot` at 0.9 about z and `speed` 1, this makes 90 degrees a second, or 1.8 degrees in a
    // frame of 0.02 seconds.
    const auto step = Quat::from_euler(rot * seconds * speed * 100);
    // Multiplying on the right turns about the object's own axes. Normalizing each time keeps
    // rounding errors from building up over many frames.
    object().set_local_rotation(normalized(object().local_rotation() * step));
}

void btSound::describe(Type<btSound>& type) { type.field("soundName", &btSound::soundName); }
ENGINE_COMPONENT(btSound);

void btSound::on_pointer_click(const engine::Pointer&) { sound_manager::playOnHub(soundName); }

void ui_quit::describe(Type<ui_quit>& type) { type.operation("quit", &ui_quit::quit); }
ENGINE_COMPONENT(ui_quit);

void ui_quit::quit() { engine::app().request_quit(); }

bool ui_pointerState::isPointerOnUI() {
    const auto& input = engine::app().system<engine::Input>();
    const auto& pointers = engine::app().system<engine::Pointers>();
    // The left button is among the touches.
    const bool other_button =
        input.mouse_held(engine::MouseButton::right) || input.mouse_held(engine::MouseButton::middle);
    // A mouse that merely hovers does not count; the pointer's position is tested only while one
    // of these buttons is held.
    if (other_button && pointers.over_ui(input.pointer_position())) return true;
    return std::ranges::any_of(input.touches(),
                               [&](const engine::Touch& touch) { return pointers.over_ui(touch.position); });
}

}  // namespace murko
