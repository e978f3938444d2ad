#pragma once

#include "ui/common/ui_slot_item.h"

namespace murko {

/// The hero's skill slots, with the mana cost of each.
class ui_skillBar : public Component, public single<ui_skillBar> {
public:
    static void describe(Type<ui_skillBar>& type);

    // Child i of each belongs to skill slot i.
    Ref<Object> box_slot, box_mpCost;

    /// Redraws the icons and levels; due after every change of the skill slots.
    void updateEquipAll();

private:
    void on_create() override;
    void on_frame() override;

    std::vector<Ref<ui_slot_item>> ar_slot;
    std::vector<Ref<engine::Label>> ar_tx_mpCost;
};

/// A tap uses the skill. Overlays tell why it cannot be used.
class ui_slot_skillBar : public ui_slot_item {
public:
    static void describe(Type<ui_slot_skillBar>& type);

    Ref<engine::Image> img_coolTime;
    Ref<Object> gbj_noMp, gbj_noNeedStat;

    void updateIcon(Ref<Object> gbj, int lv = -1, bool use_cover = true,
                    const lvRange* range = nullptr) override;
    void onClick() override;

private:
    void on_frame() override;
    void showLevel(int lv);
};

}  // namespace murko
