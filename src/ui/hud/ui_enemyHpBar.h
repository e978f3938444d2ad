#pragma once

#include "record/common.h"

namespace murko {

class enemy;

/// The bar over a monster, which must be on its parent object. A paler gap trails behind each loss.
class ui_enemyHpBar final : public Component {
public:
    static void describe(Type<ui_enemyHpBar>& type);

    Ref<Object> skin;
    Ref<engine::Image> img_bg, img_bar, img_barGap;
    Ref<Object> gbj_physicalProtect, gbj_magicalProtect;
    Ref<engine::Label> tm_physicalProtect, tm_magicalProtect;
    float changeTime = 0.7f;  ///< seconds that the gap holds after a change

    /// The monster calls this when its hit points or shields change.
    void check();
    void visible(bool bl) { skin->set_active(bl); }

private:
    void on_start() override;
    void on_frame() override;

    Ref<murko::enemy> enemy;
    float changeTimer = 0;
    float prevPer = 1;
};

}  // namespace murko
