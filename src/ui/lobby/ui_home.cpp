/*
 * Shows the selected act on the home page and starts a run from it. check() remembers the world
 * and difficulty on show, and the list of acts puts them back into the record when it is disabled,
 * so whoever selects a new act must call check() before closing the list.
 */
#include "ui/lobby/ui_home.h"

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "ui/common/ui_manager.h"
#include "ui/lobby/act_choice.h"

namespace murko {

void ui_home::describe(Type<ui_home>& type) {
    type.field("img_act", &ui_home::img_act);
    type.field("tx_actTitle", &ui_home::tx_actTitle);
    type.operation("OnBtStartClick", &ui_home::OnBtStartClick);
}
ENGINE_COMPONENT(ui_home);

void ui_home::check() {
    const core& record = *core::instance();
    shownWorld = record.selectedWorldCode();
    shownDifficult = record.selectedDifficultCode();
    showAct(record.selectedActCode(), *img_act, *tx_actTitle);
}

void ui_home::OnBtStartClick() {
    // An account that has not played yet goes straight into a run; later starts go through the
    // "startReady" page.
    if (core::totalPlayCount() == 0) return core::instance()->startGame();
    ui_manager::open("startReady");
}

void ui_home::dropBrowsedStage() {
    core::instance()->set_selectedWorldCode(shownWorld);
    core::instance()->set_selectedDifficultCode(shownDifficult);
}

/// The list of acts. However it is left, only a stage that was chosen stays selected.
class ui_selectAct : public Component {
    void on_disable() override {
        // Either one may already be gone when the scene is torn down, which also disables the
        // list.
        if (ui_home::instance() && core::instance()) ui_home::instance()->dropBrowsedStage();
    }
};
ENGINE_COMPONENT(ui_selectAct);

}  // namespace murko
