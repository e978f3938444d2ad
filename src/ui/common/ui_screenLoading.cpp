#include "ui/common/ui_screenLoading.h"

#include "engine/content/type.h"

namespace murko {

void ui_screenLoading::describe(engine::Type<ui_screenLoading>& type) {
    type.field("pop", &ui_screenLoading::pop);
}
ENGINE_COMPONENT(ui_screenLoading);

void ui_screenLoading::on_create() {
    _instance = this;
    hide();
}

}  // namespace murko
