#pragma once

#include "record/common.h"

namespace murko {

/// The home page: the chosen act and the button that starts it.
class ui_home : public Component, public single<ui_home> {
public:
    static void describe(Type<ui_home>& type);

    Ref<engine::Image> img_act;
    Ref<engine::Label> tx_actTitle;

    void check();
    void OnBtStartClick();
    /// Selects the stage on show again. Browsing the acts changes the selected world and difficulty, and
    /// without this a locked stage could be started by leaving the list open at it.
    void dropBrowsedStage();

private:
    void on_create() override { become_instance(); }
    void on_start() override { check(); }

    int shownWorld = 1, shownDifficult = 0;
};

}  // namespace murko
