/*
 * Gives each Back press to one focus object. Enabled components stack their focus objects in
 * `ar_focus`, and in a frame with a press a component runs its `back` only if its focus is the
 * owner remembered for that frame. The subclasses supply the reaction and, where it is not their
 * own object, the focus.
 */
#include "ui/common/androidEscape.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"

namespace murko {
namespace {

struct back_press {
    std::int64_t frame = -1;
    Ref<Object> owner;
};

/// Settled once per press. Otherwise a pop-up that closes would hand the same press to the screen behind.
Ref<Object> owner_of_press() {
    static PerApp<back_press> press;
    // The first caller in a frame fixes the owner; later ones get the same answer even if
    // `ar_focus` has changed since.
    if (press->frame != engine::time().frame) {
        *press = {engine::time().frame, androidEscapeBase::ar_focus->back()};
    }
    return press->owner;
}

}  // namespace

void androidEscapeBase::on_enable() { ar_focus->push_back(focus()); }

void androidEscapeBase::on_disable() {
    // Searched for, not popped, since components may be disabled in another order than they were
    // enabled.
    const auto entry = std::ranges::find(*ar_focus, focus());
    if (entry != ar_focus->end()) ar_focus->erase(entry);
}

void androidEscapeBase::on_frame() {
    if (engine::app().system<engine::Input>().back_pressed() && owner_of_press() == focus()) back();
}

void androidEscapeBt::describe(Type<androidEscapeBt>& type) {
    type.field("bt_target", &androidEscapeBt::bt_target);
}
ENGINE_COMPONENT(androidEscapeBt);

void androidEscapeBt::back() {
    if (bt_target->interactable()) bt_target->invoke();
}

void androidEscapeFunc::describe(Type<androidEscapeFunc>& type) {
    type.field("func", &androidEscapeFunc::func);
}
ENGINE_COMPONENT(androidEscapeFunc);

ENGINE_COMPONENT(androidEscapeGbj);

void androidEscapeQuitOpen::describe(Type<androidEscapeQuitOpen>& type) {
    type.field("gbj_quit", &androidEscapeQuitOpen::gbj_quit);
}
ENGINE_COMPONENT(androidEscapeQuitOpen);

}  // namespace murko
