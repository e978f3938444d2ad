/*
 * Keeps a shown flag beside an object's active state, applying the starting value on creation, and
 * sizes a background widget once.
 */
#include "ui/common/panels.h"

#include "engine/content/type.h"
#include "engine/widgets/element.h"

namespace murko {

void Panel::describe(Type<Panel>& type) {
    type.field("_canvasGroup", &Panel::_canvasGroup);
    type.field("startShow", &Panel::startShow);
    type.field("autoZero", &Panel::autoZero);
    type.operation("show", &Panel::show);
    type.operation("hide", &Panel::hide);
    type.operation("isShow", &Panel::set_isShow);
}
ENGINE_COMPONENT(Panel);

void Panel::on_create() {
    if (auto* widget = get<engine::Widget>(); widget && autoZero) widget->set_offsets({}, {});
    set_isShow(startShow);
}

void Panel::set_isShow(bool value) {
    if (!value || _isShow) hide();
    // Has to follow `hide`, which clears the flag: with true passed while already shown, the
    // object is deactivated but `_isShow` ends up true.
    _isShow = value;
}

void Panel::hide() {
    object().set_active(false);
    _isShow = false;
}

void deemBgOversize::on_create() {
    if (auto* rt = get<engine::Widget>()) rt->set_size_delta({150, 300});
}
ENGINE_COMPONENT(deemBgOversize);

}  // namespace murko
