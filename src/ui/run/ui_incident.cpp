/*
 * Shows an event's text with its choices and passes the player's pick on through OnSelected.
 * open() fills the dialog, brings the camera to the hero and stops the shooting. onSelected() only
 * reports the index; the dialog stays up until close() hides it, lifts the pause and sends the
 * camera back.
 */
#include "ui/run/ui_incident.h"

#include "engine/content/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "run/game.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace murko {

void ui_incident::describe(Type<ui_incident>& type) {
    type.field("pop", &ui_incident::pop);
    type.field("rt_bg", &ui_incident::rt_bg);
    type.field("tx_content", &ui_incident::tx_content);
    type.field("ar_tx_select", &ui_incident::ar_tx_select);
    type.field("ar_bt_select", &ui_incident::ar_bt_select);
    type.operation("onSelected", &ui_incident::onSelected);
}
ENGINE_COMPONENT(ui_incident);

void ui_incident::on_create() {
    become_instance();
    for (const Ref<engine::Label>& label : ar_tx_select) ar_selelct.emplace_back(label->object().parent());
    pop->set_active(false);
}

void ui_incident::open(Object& gbj, const std::string& str_content,
                       const std::vector<std::string>& ar_str_select,
                       const std::vector<bool>& ar_selectAble) {
    current_incidentObject = gbj;
    tx_content->set_text(str_content);
    // The height is 500 for three choices and changes by 64 for each one more or fewer: 4 give
    // 564, 2 give 436. The cast comes before the subtraction because an unsigned size below 3
    // would wrap around.
    rt_bg->set_height((static_cast<float>(ar_str_select.size()) - 3) * 64 + 500);
    for (size_t i = 0; i < ar_selelct.size(); ++i) {
        const bool offered = i < ar_str_select.size();
        ar_selelct[i]->set_active(offered);
        if (offered) ar_tx_select[i]->set_text(ar_str_select[i]);
        ar_bt_select[i]->set_interactable(i >= ar_selectAble.size() || ar_selectAble[i]);
    }
    pop->set_active(true);
    heroCam::instance()->moveToCharacter();
    hero::instance()->stopShot();
}

void ui_incident::onSelected(int n) {
    // Cleared before the event is raised, so that a listener that opens the next dialog does not
    // have its new object wiped.
    current_incidentObject = {};
    OnSelected.raise(n);
}

void ui_incident::close() {
    pop->set_active(false);
    game::instance()->bl_pause = false;
    heroCam::instance()->moveToOrigin();
}

}  // namespace murko
