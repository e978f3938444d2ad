/*
 * Runs the tutorial's text bar and its dimming mask, both reached through static calls on a single
 * instance. Each must have been created before it is shown or hidden.
 */
#include "run/tutorial/guides.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"

namespace murko {

void ui_gameNotice::describe(Type<ui_gameNotice>& type) {
    type.field("pop", &ui_gameNotice::pop);
    type.field("tx", &ui_gameNotice::tx);
    type.field("ef_highLight", &ui_gameNotice::ef_highLight);
}
ENGINE_COMPONENT(ui_gameNotice);

void ui_gameNotice::on_create() {
    // Comes first, because hide works through the instance.
    become_instance();
    hide();
}

void ui_gameNotice::show(const std::string& text) {
    const ui_gameNotice& bar = *instance();
    bar.pop->set_active(true);
    bar.tx->set_text(text);
    // Switched off and on again so that the highlight also plays when a new text replaces one
    // still on show.
    bar.ef_highLight->set_active(false);
    bar.ef_highLight->set_active(true);
}

void ui_deemMask::describe(Type<ui_deemMask>& type) {
    type.field("pop", &ui_deemMask::pop);
    type.field("pointer", &ui_deemMask::pointer);
}
ENGINE_COMPONENT(ui_deemMask);

void ui_deemMask::on_create() {
    become_instance();
    hide();
}

void ui_deemMask::show(Vec3 worldPoint) {
    instance()->pop->set_active(true);
    instance()->pointer->set_position(worldPoint);
}

}  // namespace murko
