/*
 * Registers the scene's instance and starts with `pop` hidden, so the cover stays away until
 * `show` is called.
 */
#include "ui/common/ui_screenLoading.h"

#include "engine/content/type.h"

namespace murko {

void ui_screenLoading::describe(Type<ui_screenLoading>& type) { type.field("pop", &ui_screenLoading::pop); }
ENGINE_COMPONENT(ui_screenLoading);

void ui_screenLoading::on_create() {
    become_instance();
    hide();
}

}  // namespace murko
